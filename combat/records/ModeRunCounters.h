#pragma once
// The counters of a colosseum run and of a survival tower run, as the death
// rules below the modes' screens read and raise them. The modes' managers
// (above the fight) start and show them; these are the same numbers.
// Put back to their start values by RunWideState::Reset. Main thread.

#include <cstdint>

#include "engine/core/RunWide.h"

namespace Quenthal {

struct CompetitiveGameplayCounters {
  // Fights won in the current run, and the number of the current enemy.
  static inline int32_t WIN = 0;
  static inline int32_t enemyId = 0;

 private:
  static inline ::Engine::RunWide runWide_{WIN, enemyId};
};

struct SurvivalTowerGameplayCounters {
  // Opponents standing in the arena at once: the floor's limit, written by
  // the tower's run as its fight starts (3 before any has).
  static inline int32_t MaxAmountOfEnemiesAtOnce = 3;

  static inline int32_t WIN = 0;
  static inline int32_t enemyId = 0;
  // Enemies still standing in the arena.
  static inline int32_t amountOfEnemiesOnBattlefield = 0;

 private:
  static inline ::Engine::RunWide runWide_{WIN, enemyId, amountOfEnemiesOnBattlefield, MaxAmountOfEnemiesAtOnce};
};

}  // namespace Quenthal
