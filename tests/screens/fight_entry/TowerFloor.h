#pragma once
// A survival tower floor that pays the given first-clear rewards, for the
// result screen's tests.

#include <cstdint>

#include "balance/utils/SurvivalTowerManager.h"

namespace Quenthal::Testing {

inline SurvivalTowerManager::floorData FloorPaying(EnchantmentType tome, int32_t gold, int32_t diamonds,
                                                   int32_t tomes) {
  SurvivalTowerManager::floorData floor;
  floor.tomType = tome;
  floor.firstGold = gold;
  floor.firstDiamonds = diamonds;
  floor.firstToms = tomes;
  return floor;
}

}  // namespace Quenthal::Testing
