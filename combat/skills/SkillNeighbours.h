#pragma once
// What the skill layer asks of the managers above the fight. Each owner
// fills its own entry while it lives (or the game's start-up wiring fills
// it); an empty one answers the default named beside it. The slots' rules
// are config/NeighbourSlot.h's. Main thread.

#include "config/NeighbourSlot.h"

namespace Quenthal {

struct SkillNeighbours {
  // The first fight's tutorial is over. Empty: over.
  static inline NeighbourSlot<bool()> IsEntryTutorialFinished;
};

}  // namespace Quenthal
