#pragma once
// The records of the VIP data set "VIP_DATA" (resources/JSONs/README.md):
// one VipLevelData per element of "vipLevels", and the earning rates of
// "vipPointCurrency". The level number the game uses everywhere is the
// index into the level list, from 0; vipLevel is that index + 1, kept for
// reference only.

#include <cstdint>
#include <map>

#include "balance/types/BonusType.h"

namespace Quenthal {

struct VipLevelData {
  int32_t vipLevel = 0;
  // Total VIP points at which the level is reached.
  int32_t vipPointsNeeded = 0;
  // The kinds the level's "bonuses" object defines, in kind order from
  // DailyDiamonds; a kind past the object's member count is absent.
  std::map<BonusType, float> bonuses;
};

// VIP points earned per unit; the initial values hold until the data set is
// applied, which replaces all five.
struct VipPointCurrency {
  int32_t vipPointsForVideo = 5;
  int32_t vipPointsForRubies1 = 250;
  int32_t vipPointsForRubies5 = 1500;
  int32_t vipPointsForRubies50 = 15000;
  // Per dollar of a purchase's base price.
  int32_t vipPointsForBaseCostDollar = 100;
};

}  // namespace Quenthal
