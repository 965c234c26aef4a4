#pragma once
// Bone Spike, the reaper's ground attack: a spike bursts out of the ground
// under the opponent, hits it once and sinks back; a mythic reaper raises
// several, one after the other.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_BoneSpike : public SkillController {
 public:
};

}  // namespace Quenthal
