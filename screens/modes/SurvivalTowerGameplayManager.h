#pragma once
// The survival tower's fight: the run's counters (the same numbers the
// fight's death rules raise), the depths free for opponents in the arena
// and the pool's batch size, offered to the fight while it lives. Debt:
// the spawn timer and the tower's HUD come with the game modes. Instance is
// set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <vector>

#include "combat/fight/FightNeighbours.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/records/ModeRunCounters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class SurvivalTowerGameplayManager : public ::Engine::Behaviour,
                                     public ::Engine::SceneSingleton<SurvivalTowerGameplayManager> {
 public:
  static inline int32_t& enemyId = SurvivalTowerGameplayCounters::enemyId;
  static inline int32_t& WIN = SurvivalTowerGameplayCounters::WIN;
  static inline int32_t& amountOfEnemiesOnBattlefield = SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield;
  // Opponents standing in the arena at once: one depth each.
  static constexpr int32_t SurvivalTowerMaxAmountOfEnemiesAtOnce = SurvivalTowerGameplayCounters::MaxAmountOfEnemiesAtOnce;
  // How many opponents one run holds and the pool prepares at once: the
  // remote "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES" (50), in a big
  // event the number of its forced opponents.
  static int32_t SurvivalTowerMaxAmountOfEnemies();
  // The next place in the tower's class queue; a run starts it at a random
  // place from 0 to 7.
  static inline int32_t currentQueueId = 0;
  // The tower's current floor as the survival-tower manager keeps it; 0
  // without one.
  static int32_t SelectedFloor();
  static inline ::Engine::RunWide runWide_{currentQueueId};
  // The record of a run's opponent number id: the class queue's next class
  // (the queue wraps rather than reading past its end), a generated record
  // of a random power and bot level, the class's tier-0 body, a random
  // outfit from 1 to 3 and the class's two default skills at level 3.
  // Debt: the floor's forced HP and damage and the talisman skills come
  // with the tower's floors.
  static ::Engine::JsonValue GetEnemyJSON(int32_t id);

  // Starts a run's fight: every depth free, no opponent beaten.
  void Init();
  // Debt: the spawn timer comes with the game modes; this only marks it.
  void StartTimer() { timerStarted = true; }
  bool timerStarted = false;
  // A free depth for a new opponent, taken; 0 when none is free.
  float GetAvailableZOrder();
  // A depth given back when its opponent leaves.
  void ReleaseZOrder(float depth);

 private:
  std::vector<float> freeDepths_;
  NeighbourEntry<float()> depthEntry_{FightNeighbours::SurvivalTowerAvailableZOrder,
                                      [this] { return GetAvailableZOrder(); }};
  NeighbourEntry<void(float)> releaseEntry_{FighterNeighbours::SurvivalTowerReleaseZOrder,
                                            [this](float depth) { ReleaseZOrder(depth); }};
  NeighbourEntry<int32_t()> maximumEntry_{FighterNeighbours::SurvivalTowerMaxAmountOfEnemies,
                                          [] { return SurvivalTowerMaxAmountOfEnemies(); }};
};

}  // namespace Quenthal
