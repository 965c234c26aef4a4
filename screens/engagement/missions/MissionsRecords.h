#pragma once
// The records the missions data set is read into: a daily quest's target and
// rewards, an achievement's tiers, and one reward of a daily cycle. Plain
// values, owned by MissionsData.

#include <cstdint>
#include <memory>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"

namespace Quenthal {

class JsonEntity_Item;

enum class DailyQuestRewardType : int32_t { Currency = 0, SkillPoint = 1, Chest = 2, Item = 3 };

// Named MissionsDailyQuest and MissionsAchievement in C++ so that they stand
// apart from the manager's live records of the same names.
struct MissionsDailyQuest {
  // The target.
  int32_t pointsToUnlock = 0;
  int32_t missionPointsReward = 0;
  int32_t diamondsReward = 0;
};

struct MissionsAchievement {
  // Thresholds of the tiers, lowest first, and their diamonds; same length.
  std::vector<int32_t> pointsToUnlock;
  std::vector<int32_t> diamondsRewardQuantity;
};

struct DailyQuestReward {
  DailyQuestRewardType rewardType = DailyQuestRewardType::Currency;
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  EnumChestType chestType = EnumChestType::Regular;
  EnumItemRarity itemRarity = EnumItemRarity::Basic;
  // Always empty when read from the data set.
  std::shared_ptr<JsonEntity_Item> entityItem;
  int32_t missionPointsToUnlock = 0;
  // Gold and items: a multiplier of a level-based amount; diamonds and
  // skill points: the amount.
  int32_t quantity = 0;
};

}  // namespace Quenthal
