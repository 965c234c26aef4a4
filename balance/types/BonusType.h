#pragma once
// The kinds of VIP benefit. Data sets list a level's benefits in this order
// by member name, so the values never change.

#include <iterator>

namespace Quenthal {

enum class BonusType : int {
  DailyDiamonds = 0,
  DailyNormalChest = 1,
  DailyBigChest = 2,
  DailyBossChest = 3,
  ItemResourceMultiplier = 4,
  ItemResourceDropChance = 5,
  AdditionalGoldPercentage = 6,
  AdditionalItemsPercentage = 7,
  AdditionalSpecialEventTicket = 8,
  AdditionalDamageWorldAndRaidBossPercentage = 9,
  AdditionalDiamondsFromOffersPercentage = 10,
  ReductionChestTimeNormal = 11,
  ReductionChestTimeBig = 12,
  ReductionChestTimeBossSparkingGrand = 13,
  AdditionalGoldPurchase = 14,
  ReductionGoldChestCostPercentage = 15,
  DifferentNickNameColorOnChats = 16,
  ItemDropRateModifierRare = 17,
  ItemDropChanceModifierEpic = 18,
  ItemDropChanceModifierLegendary = 19,
  StoryModeDailyFightLimit = 20,
};

inline constexpr int kBonusTypeCount = 21;

// The member names of a level's "bonuses" object, by kind.
inline constexpr const char* kBonusTypeNames[] = {
    "DailyDiamonds",
    "DailyNormalChest",
    "DailyBigChest",
    "DailyBossChest",
    "ItemResourceMultiplier",
    "ItemResourceDropChance",
    "AdditionalGoldPercentage",
    "AdditionalItemsPercentage",
    "AdditionalSpecialEventTicket",
    "AdditionalDamageWorldAndRaidBossPercentage",
    "AdditionalDiamondsFromOffersPercentage",
    "ReductionChestTimeNormal",
    "ReductionChestTimeBig",
    "ReductionChestTimeBossSparkingGrand",
    "AdditionalGoldPurchase",
    "ReductionGoldChestCostPercentage",
    "DifferentNickNameColorOnChats",
    "ItemDropRateModifierRare",
    "ItemDropChanceModifierEpic",
    "ItemDropChanceModifierLegendary",
    "StoryModeDailyFightLimit",
};
static_assert(std::size(kBonusTypeNames) == kBonusTypeCount, "one name per benefit kind");

}  // namespace Quenthal
