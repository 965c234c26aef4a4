#include "balance/utils/SurvivalTowerManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/RewardBonuses.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/tuning/ModesTunables.h"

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

void SurvivalTowerManager::SetTickets(int32_t tickets) {
  VARNSaveLoadManager::Instance().SetIntFromCore(TicketsKey, tickets);
}

int32_t SurvivalTowerManager::ticketsLimit() const {
  const auto* subscription = CurrentSource<GMCalculator::ISubscriptionBonuses>::Get();
  return PMBindings::Tuning::Read(PMBindings::Tuning::Modes::SURVIVAL_TOWER_TICKETS_PER_DAY) +
         (subscription ? subscription->SubscriptionTicketsForSurvivalTower() : 0);
}

void SurvivalTowerManager::ReduceTickets() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetIntFromCore(TicketsKey, tickets() - 1);
  save.Save();
}

int32_t SurvivalTowerManager::GetGoldFromCurrentFloorNotPassed() const {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  if (!rewards) return 0;
  return rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::SurvivalTower, true, false,
                          false, false);
}

SurvivalTowerManager::FloorData SurvivalTowerManager::GetFloorData(int32_t) const { return {}; }

}  // namespace Quenthal
