#pragma once
// One talisman as the player holds it: which one, its upgrade level and
// whether it is unlocked. A plain value: screens and popups carry copies,
// the player's own record stays with the game state.

#include <cstdint>

#include "state/TalismanType.h"

namespace Quenthal {

struct Talisman {
  TalismanType type = TalismanType::Count;
  int32_t level = 0;
  bool isUnlocked = false;

  friend bool operator==(const Talisman&, const Talisman&) = default;
};

}  // namespace Quenthal
