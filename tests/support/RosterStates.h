#pragma once
// The roster's states as a test sets them: the listed heroes take their
// state (0 locked, 1 unlocked, 2 in the party), every other hero is locked.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "balance/utils/CharactersManager.h"

namespace Quenthal::Testing {

inline void SetRosterStates(std::initializer_list<std::pair<EnumClass, int32_t>> states = {}) {
  for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
    CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 0;
  for (auto [heroClass, state] : states) CharactersManager::GetCharacterInfo(heroClass).state = state;
}

}  // namespace Quenthal::Testing
