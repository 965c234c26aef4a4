#pragma once
// The reward level a chest's gold, diamonds and item cards grow with, from
// the player's level: past the hardcore level it grows by a remote step per
// level; past the currency's maximum level less 2 the excess is divided by
// a remote divider (0 drops it; diamonds always drop it). Worked in 64 bits
// and saturated at the int range, so extreme remote values cannot overflow.

#include <cstdint>

namespace Quenthal::GMCalculator {

struct ChestRewardLevels {
  static int32_t Gold(int32_t level);
  // The roll and the preview read the same key with different defaults.
  static int32_t Diamonds(int32_t level, int32_t defaultPerLevel);
  static int32_t Cards(int32_t level);
};

}  // namespace Quenthal::GMCalculator
