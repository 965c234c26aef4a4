/*
 * Connects the fight starters to the managers above them without the starters including those
 * managers. Each entry ties one StarterNeighbours slot to a small function that forwards to the
 * owner: queue, enemies, limits and costs for the tower and the colosseum, then profile requests
 * and the reachability monitor. The entries are function-local statics, so they are made on the
 * first call, last until the program ends, and are not made again by a later call. The
 * registration must run before a starter uses a slot.
 */
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/match/StarterNeighbours.h"
#include "game/FightServices.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"

namespace Quenthal {

// The fight starters' owners above the fight: the survival tower's and the
// colosseum's runs, the clans' profile requests and the hub's
// reachability. The story's opponent list has no owner yet, so a story
// fight keeps the opponents its request already holds.
void RegisterMatchStarterServices() {
  using Json = ::Engine::JsonValue;
  // The queue id is the one slot here that writes a manager's static field directly; the other
  // tower slots call functions.
  static NeighbourEntry<void(int32_t)> towerQueue{StarterNeighbours::SetSurvivalTowerQueueId, [](int32_t queueId) {
                                                    SurvivalTowerGameplayManager::currentQueueId = queueId;
                                                  }};
  static NeighbourEntry<Json(int32_t)> towerEnemy{StarterNeighbours::SurvivalTowerEnemyJSON,
                                                  [](int32_t id) { return SurvivalTowerGameplayManager::GetEnemyJSON(id); }};
  static NeighbourEntry<int32_t()> tower{StarterNeighbours::SurvivalTowerMaxAmountOfEnemies,
                                         [] { return SurvivalTowerGameplayManager::SurvivalTowerMaxAmountOfEnemies(); }};
  // The manager is looked up when the ticket is spent and not at registration, so it may be
  // created later. With no manager no ticket is taken.
  static NeighbourEntry<void()> towerTicket{StarterNeighbours::SpendSurvivalTowerTicket, [] {
                                              if (SurvivalTowerManager* manager = SurvivalTowerManager::Instance())
                                                manager->ReduceTickets();
                                            }};

  // The seed takes week and day, while the hero below is asked for by week alone and an enemy by
  // its id.
  static NeighbourEntry<void(int32_t, int32_t)> colosseumSeed{
      StarterNeighbours::SetupColosseumSeed,
      [](int32_t week, int32_t day) { CompetitiveGameplayManager::SetupSeed(week, day); }};
  static NeighbourEntry<Json(int32_t)> colosseumHero{
      StarterNeighbours::ColosseumPlayerJSON, [](int32_t week) { return CompetitiveGameplayManager::GetPlayerJSON(week); }};
  static NeighbourEntry<Json(int32_t)> colosseumEnemy{
      StarterNeighbours::ColosseumEnemyJSON, [](int32_t id) { return CompetitiveGameplayManager::GetEnemyJSON(id); }};
  static NeighbourEntry<int32_t()> colosseum{StarterNeighbours::CompetitiveMaxAmountOfEnemies,
                                             [] { return CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies(); }};
  // Works as the tower's ticket does: the colosseum manager is found at the time of spending, and
  // without one nothing is deducted.
  static NeighbourEntry<void()> colosseumEntry{StarterNeighbours::SpendColosseumEntry, [] {
                                                 if (ColosseumManager* manager = ColosseumManager::Instance())
                                                   manager->ReduceEntries();
                                               }};

  using ProfileReply = ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)>;
  // The slot's types keep the request layer's error details out of the starters: success carries
  // the profile arguments, failure carries nothing.
  static NeighbourEntry<void(const std::string&, ProfileReply, ::Engine::Delegate<void()>)> profile{
      StarterNeighbours::RequestPlayerProfile,
      [](const std::string& playerId, ProfileReply reply, ::Engine::Delegate<void()> failure) {
        // The request reports a failure with an error type, a message and the request itself. The
        // adapter drops all three and calls the plain failure delegate, if one was given; it holds
        // a copy of that delegate, because the answer may come after this function has returned.
        RequestManager::GetPlayerProfileRequest(
            playerId, std::move(reply),
            [failure](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
              if (failure) failure();
            });
      }};
  // Stopping the check and hiding the indicator are two slots, so a starter can do either without
  // the other. Both do nothing when the hub's monitor does not exist.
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
