#pragma once
// The trophy road: the rewards along the player's trophy count. For now
// only its set-up; the road, its claims and the season come with the league
// screens. Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class TrophyRoadManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TrophyRoadManager> {
 public:
  // Reads the road and its claimed rewards from the save.
  void Init();
  // Takes the player's trophies in all, as the game server last told them,
  // as the amount the road starts from.
  void SetInitialTrophiesAmount();
  // Debt: the road reads it once its rewards come with the league screens.
  int32_t initialTrophiesAmount = 0;

 private:
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::TrophyRoadInit, [this] { Init(); }};
  NeighbourEntry<void()> initialTrophiesEntry_{SharedManagerNeighbours::SetInitialTrophiesAmount,
                                               [this] { SetInitialTrophiesAmount(); }};
};

}  // namespace Quenthal
