/*
 * Turns a player or arena level into the level that chest rewards are computed from. The three
 * entry points read their own remote settings and hand them to one shared function, which first
 * speeds growth up past the hardcore level and then slows or stops it near the maximum.
 */
#include "balance/calculator/ChestRewardLevels.h"

#include <algorithm>
#include <limits>

#include "config/PM_RemoteParameters.h"
#include "config/tuning/ChestsTunables.h"

namespace Quenthal::GMCalculator {

namespace {

using Remote = PMBindings::PM_RemoteParameters;
using PMBindings::Tuning::Read;
namespace Tune = PMBindings::Tuning::Chests;

// The hardcore step comes first, so the cap sees the raised level. With hardcore from 50 and 2 per
// level, level 60 gives 80. With maximum 100 the cap is 98, and a raised level of 118 with divider
// 4 gives 98 + 5 = 103.
int32_t RewardLevel(int32_t level, int32_t hardcorePerLevel, int32_t maxLevel, int32_t divider) {
  const int64_t hardcoreLevel = Remote::HARDCORE_MODE_FROM_LEVEL();
  int64_t reward = level;
  if (level > hardcoreLevel) reward = level + static_cast<int64_t>(hardcorePerLevel) * (level - hardcoreLevel);
  const int64_t cap = static_cast<int64_t>(maxLevel) - 2;
  if (reward > cap) reward = divider == 0 ? cap : cap + (reward - cap) / divider;
  return static_cast<int32_t>(
      std::clamp<int64_t>(reward, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t ChestRewardLevels::Gold(int32_t level) {
  return RewardLevel(level,
                     Read(Tune::HARDCORE_REWARDS_MODIFIER_PER_LEVEL_GOLD), Remote::MAX_LEVEL_PER_CHEST_REWARD_GOLD(),
                     Read(Tune::MAX_LEVEL_PER_CHEST_REWARD_GOLD_DIVIDER));
}

int32_t ChestRewardLevels::Diamonds(int32_t level, int32_t defaultPerLevel) {
  // Pairs the shared key with the caller's default.
  const PMBindings::Tuning::Tunable<int32_t> perLevel{Tune::HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS.key,
                                                      defaultPerLevel};
  return RewardLevel(level, Read(perLevel), Remote::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND(), 0);
}

int32_t ChestRewardLevels::Cards(int32_t level) {
  return RewardLevel(level,
                     Read(Tune::HARDCORE_ITEMS_QUANTITY_MODIFIER_PER_LEVEL), Remote::MAX_LEVEL_PER_CHEST_REWARD_ITEM(),
                     Read(Tune::MAX_LEVEL_PER_CHEST_REWARD_ITEMS_DIVIDER));
}

}  // namespace Quenthal::GMCalculator
