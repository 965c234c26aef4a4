#pragma once
// Nova, the mage's bursting ring that hits each opponent once as it reaches
// it.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Nova : public SkillController {
 public:
};

}  // namespace Quenthal
