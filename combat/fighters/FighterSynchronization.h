#pragma once
// Gives the real-time layer the fighters' positions for its synchronisation
// text while the fight runs: the fight manager's active hero and opponent
// (a side without one reads as (0, 0)). The fight scene puts one beside its
// fight manager. Main thread.

#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "net/realtime/RealTimeInputController.h"

namespace Quenthal {

class FighterSynchronization : public ::Engine::Behaviour {
 public:
  static RealTimeInputController::SynchronizationPositions CurrentPositions();

 private:
  NeighbourEntry<RealTimeInputController::SynchronizationPositions()> positionsEntry_{
      RealTimeInputController::FighterPositions, &CurrentPositions};
};

}  // namespace Quenthal
