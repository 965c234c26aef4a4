#pragma once
// The reward modes of a fight: which row of the fight rewards a fight reads.

namespace Quenthal {

enum class EnumGameplayMode : int {
  Quickfight = 0,
  ArenaBattle = 1,
  RealTimePvP = 2,
  WorldBoss = 3,
  SurvivalTower = 4,
};

}  // namespace Quenthal
