#pragma once
// Electric Field, a computer fighter's timed field that shoots at opponents
// within reach at every level, without shielding its owner.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_ElectricField : public SkillController {
 public:
};

}  // namespace Quenthal
