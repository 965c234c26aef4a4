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
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SurvivalTowerGameplayManager : public ::Engine::Behaviour,
                                     public ::Engine::SceneSingleton<SurvivalTowerGameplayManager> {
 public:
  static inline int32_t& enemyId = SurvivalTowerGameplayCounters::enemyId;
  static inline int32_t& WIN = SurvivalTowerGameplayCounters::WIN;
  static inline int32_t& amountOfEnemiesOnBattlefield = SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield;
  // Opponents standing in the arena at once: one depth each.
  static constexpr int32_t SurvivalTowerMaxAmountOfEnemiesAtOnce = 3;
  // How many opponents one run holds and the pool prepares at once: the
  // remote "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES" (50), in a big
  // event the number of its forced opponents.
  static int32_t SurvivalTowerMaxAmountOfEnemies();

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
