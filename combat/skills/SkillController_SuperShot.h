#pragma once
// Super Shot, the archer's turret: auto-aimed arrows at a raised attack speed
// for a while.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_SuperShot : public SkillController {
 public:
};

}  // namespace Quenthal
