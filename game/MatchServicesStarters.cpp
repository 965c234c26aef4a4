#include "balance/utils/SurvivalTowerManager.h"
#include "combat/match/StarterNeighbours.h"
#include "game/FightServices.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"

namespace Quenthal {

// The fight starters' owners above the fight: the survival tower's and the
// colosseum's runs, the opponent search's overlay and the hub's
// reachability. The story's opponent list has no owner yet, so a story
// fight keeps the opponents its request already holds.
void RegisterMatchStarterServices() {
  using Json = ::Engine::JsonValue;
  static NeighbourEntry<void(int32_t)> towerQueue{StarterNeighbours::SetSurvivalTowerQueueId, [](int32_t queueId) {
                                                    SurvivalTowerGameplayManager::currentQueueId = queueId;
                                                  }};
  static NeighbourEntry<Json(int32_t)> towerEnemy{StarterNeighbours::SurvivalTowerEnemyJSON,
                                                  [](int32_t id) { return SurvivalTowerGameplayManager::GetEnemyJSON(id); }};
  static NeighbourEntry<int32_t()> tower{StarterNeighbours::SurvivalTowerMaxAmountOfEnemies,
                                         [] { return SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies(); }};
  static NeighbourEntry<void()> towerTicket{StarterNeighbours::SpendSurvivalTowerTicket, [] {
                                              if (SurvivalTowerManager* manager = SurvivalTowerManager::Instance())
                                                manager->ReduceTickets();
                                            }};

  static NeighbourEntry<void(int32_t, int32_t)> colosseumSeed{
      StarterNeighbours::SetupColosseumSeed,
      [](int32_t week, int32_t day) { CompetitiveGameplayManager::SetupSeed(week, day); }};
  static NeighbourEntry<Json(int32_t)> colosseumHero{
      StarterNeighbours::ColosseumPlayerJSON, [](int32_t week) { return CompetitiveGameplayManager::GetPlayerJSON(week); }};
  static NeighbourEntry<Json(int32_t)> colosseumEnemy{
      StarterNeighbours::ColosseumEnemyJSON, [](int32_t id) { return CompetitiveGameplayManager::GetEnemyJSON(id); }};
  static NeighbourEntry<int32_t()> colosseum{StarterNeighbours::CompetitiveMaxAmountOfEnemies,
                                             [] { return CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies(); }};
  static NeighbourEntry<void()> colosseumEntry{StarterNeighbours::SpendColosseumEntry, [] {
                                                 if (ColosseumManager* manager = ColosseumManager::Instance())
                                                   manager->ReduceEntries();
                                               }};

  static NeighbourEntry<void(bool)> searchOverlay{StarterNeighbours::ToggleOpponentSearchOverlay,
                                                  [](bool shown) { RealTimePvPManager::ToggleLoadingIndicator(shown); }};
  static NeighbourEntry<void()> stopReachability{StarterNeighbours::StopReachabilityCheck,
                                                 [] {
                                                   if (auto* monitor = InternetReachabilityManager::Instance()) monitor->StopCheck();
                                                 }};
  static NeighbourEntry<void()> hideNoInternet{StarterNeighbours::HideNoInternetIndicator,
                                               [] {
                                                 if (auto* monitor = InternetReachabilityManager::Instance())
                                                   monitor->DisableIndicator();
                                               }};
}

}  // namespace Quenthal
