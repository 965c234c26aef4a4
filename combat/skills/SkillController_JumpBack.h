#pragma once
// Jump Back, the archer's leap backwards with a quick volley of skill arrows.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_JumpBack : public SkillController {
 public:
};

}  // namespace Quenthal
