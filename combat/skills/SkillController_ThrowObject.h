#pragma once
// The shared thrower of items that fly straight along the ground line and
// hit the first opponent they touch, one after the other at stacked
// heights, each at its own speed.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_ThrowObject : public SkillController {
 public:
};

}  // namespace Quenthal
