#pragma once
// What the fight starters ask of the managers above the fight: the survival
// tower's and the colosseum's runs, the clans' profile requests and the
// hub's reachability indicator. Each is
// filled by its owner (game/MatchServicesStarters.cpp registers those that
// are run-wide); an empty slot is an owner that is not there, and the
// starter skips that step or takes its own default. Main thread.

#include <cstdint>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/Delegate.h"
#include "engine/json/JsonValue.h"
#include "net/server/OPLUXTypes.h"

namespace Quenthal {

struct StarterNeighbours {
  // The survival tower: the run's starting place in its class queue, the
  // i-th opponent's record, the opponents of one run (empty slot: the
  // remote default) and one ticket spent.
  static inline NeighbourSlot<void(int32_t queueId)> SetSurvivalTowerQueueId;
  static inline NeighbourSlot<::Engine::JsonValue(int32_t index)> SurvivalTowerEnemyJSON;
  static inline NeighbourSlot<int32_t()> SurvivalTowerMaxAmountOfEnemies;
  static inline NeighbourSlot<void()> SpendSurvivalTowerTicket;

  // The colosseum: its random sequences seeded with the week and the day of
  // the year, the hero of the week, the i-th opponent's record, the
  // opponents of one run (empty slot: the remote default) and one entry
  // spent.
  static inline NeighbourSlot<void(int32_t week, int32_t dayOfYear)> SetupColosseumSeed;
  static inline NeighbourSlot<::Engine::JsonValue(int32_t week)> ColosseumPlayerJSON;
  static inline NeighbourSlot<::Engine::JsonValue(int32_t index)> ColosseumEnemyJSON;
  static inline NeighbourSlot<int32_t()> CompetitiveMaxAmountOfEnemies;
  static inline NeighbourSlot<void()> SpendColosseumEntry;

  // Another player's profile from the game server, for the old PvP's
  // search: the reply, or the failure, once. Empty slot: no server to ask.
  static inline NeighbourSlot<void(const std::string& playerId,
                                   ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)> reply,
                                   ::Engine::Delegate<void()> failure)>
      RequestPlayerProfile;

  // The hub's internet reachability: its checks stop and its no-internet
  // indicator hides once the game runs offline.
  static inline NeighbourSlot<void()> StopReachabilityCheck;
  static inline NeighbourSlot<void()> HideNoInternetIndicator;
};

}  // namespace Quenthal
