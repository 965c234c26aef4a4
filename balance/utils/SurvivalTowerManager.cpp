#include "balance/utils/SurvivalTowerManager.h"

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

int32_t SurvivalTowerManager::currentFloor() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(CurrentFloorKey, 0);
}

SurvivalTowerManager::FloorData SurvivalTowerManager::GetFloorData(int32_t) const { return {}; }

}  // namespace Quenthal
