#pragma once
// The trophy road: the rewards along the player's trophy count. For now
// only its set-up; the road, its claims and the season come with the league
// screens. Instance is set when created and cleared when destroyed.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class TrophyRoadManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TrophyRoadManager> {
 public:
  // Reads the road and its claimed rewards from the save.
  void Init();

 private:
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::TrophyRoadInit, [this] { Init(); }};
};

}  // namespace Quenthal
