#include "balance/calculator/ChestRewardLevels.h"

#include <algorithm>
#include <limits>

#include "balance/calculator/Chests.h"
#include "config/PM_RemoteParameters.h"

namespace Quenthal::GMCalculator {

namespace {

using Remote = PMBindings::PM_RemoteParameters;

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
                     Remote::GET_REMOTE_PARAMETER_INT(Chests::HardcoreGoldPerLevelKey, Chests::DefaultHardcoreGoldPerLevel),
                     Remote::MAX_LEVEL_PER_CHEST_REWARD_GOLD(),
                     Remote::GET_REMOTE_PARAMETER_INT(Chests::GoldLevelDividerKey, Chests::DefaultGoldLevelDivider));
}

int32_t ChestRewardLevels::Diamonds(int32_t level, int32_t defaultPerLevel) {
  return RewardLevel(level, Remote::GET_REMOTE_PARAMETER_INT(Chests::HardcoreDiamondsPerLevelKey, defaultPerLevel),
                     Remote::MAX_LEVEL_PER_CHEST_REWARD_DIAMOND(), 0);
}

int32_t ChestRewardLevels::Cards(int32_t level) {
  return RewardLevel(level,
                     Remote::GET_REMOTE_PARAMETER_INT(Chests::HardcoreItemsPerLevelKey, Chests::DefaultHardcoreItemsPerLevel),
                     Remote::MAX_LEVEL_PER_CHEST_REWARD_ITEM(),
                     Remote::GET_REMOTE_PARAMETER_INT(Chests::ItemsLevelDividerKey, Chests::DefaultItemsLevelDivider));
}

}  // namespace Quenthal::GMCalculator
