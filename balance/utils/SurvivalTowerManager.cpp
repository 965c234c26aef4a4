#include "balance/utils/SurvivalTowerManager.h"

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

int32_t SurvivalTowerManager::currentFloor() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(CurrentFloorKey, 0, SavedCountRange);
}

int32_t SurvivalTowerManager::tickets() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(TicketsKey, 0, SavedCountRange);
}

int32_t SurvivalTowerManager::dailyRewardsReadyForCollect() const {
  return VARNSaveLoadManager::Instance().GetIntFromCore(DailyRewardsReadyKey, 0);
}

void SurvivalTowerManager::ReduceTickets() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore(TicketsKey, tickets() - 1);
  save.Save();
}

SurvivalTowerManager::FloorData SurvivalTowerManager::GetFloorData(int32_t) const { return {}; }

}  // namespace Quenthal
