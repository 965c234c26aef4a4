#pragma once
// One reward of the free-rewards cycle, as the data set gives it and, once
// a cycle is resolved, with the item chosen and the amount scaled to the
// player. A value: copied when read.

#include <cstdint>
#include <optional>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/JsonEntity_Item.h"

namespace Quenthal::IncentiveRewards {

enum class IncentiveRewardType : int32_t { Currency = 0, SkillPoint = 1, Chest = 2, Item = 3 };

struct IncentiveReward {
  IncentiveRewardType rewardType = IncentiveRewardType::Currency;
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  EnumChestType chestType = EnumChestType::Regular;
  EnumItemRarity itemRarity = EnumItemRarity::Basic;
  // The chosen item of an item reward; none in the data.
  std::optional<JsonEntity_Item> entityItem;
  int64_t quantity = 0;
};

}  // namespace Quenthal::IncentiveRewards
