#pragma once
// The arguments of the fight entry, result and story-map popups that take
// any (their openers are in FightEntryPopups.cpp).

#include <cstdint>
#include <string>

#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"

namespace Quenthal {

struct SummaryEnemiesPopupRequest {
  EnumSummaryEnemiesLocation popupLocation = EnumSummaryEnemiesLocation::SagaMap;
  int32_t currentArenaLevel = 0;
};

struct GameResultsPopupRequest {
  EnumGameResultLocation popupLocation = EnumGameResultLocation::Tutorial;
  bool isWon = false;
  bool showCutscene = false;
};

struct StoryResetInfoRequest {
  std::string category;
};

struct PrestigeLevelRewardRequest {
  std::string category;
  int32_t value = 0;
};

}  // namespace Quenthal
