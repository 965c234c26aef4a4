#pragma once
// Power Field, the shield fighter's second class skill: a timed field that
// shields its owner and, at its top levels, shoots at opponents within reach.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_PowerField : public SkillController {
 public:
};

}  // namespace Quenthal
