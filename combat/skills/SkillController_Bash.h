#pragma once
// Bash, the spearman's shield leap: a jump the way the owner faces whose
// weapon hits each opponent once, and a crack on landing; a mythic owner's
// landing quakes the ground.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Bash : public SkillController {
 public:
};

}  // namespace Quenthal
