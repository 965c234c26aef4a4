#pragma once
// What the skill layer asks of the managers above the fight. Each owner
// fills its own entry while it lives (or the game's start-up wiring fills
// it); an empty one answers the default named beside it. The slots' rules
// are config/NeighbourSlot.h's. Main thread.

#include <optional>

#include "config/NeighbourSlot.h"
#include "engine/math/Vector2.h"

namespace Quenthal {

class SkeletonController;

struct SkillNeighbours {
  // The first fight's tutorial is over. Empty: over.
  static inline NeighbourSlot<bool()> IsEntryTutorialFinished;
  // The logical place of a world boss's own controller, given the boss's
  // rig; skills aim there rather than at the boss fighter. Empty or none:
  // the rig has no world-boss controller.
  static inline NeighbourSlot<std::optional<Engine::Vector2>(const SkeletonController& rig)> WorldBossPosition;
};

}  // namespace Quenthal
