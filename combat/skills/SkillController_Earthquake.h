#pragma once
// Earthquake, a computer fighter's ground slam that hits every opponent on
// the ground.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Earthquake : public SkillController {
 public:
};

// The earthquake talisman's variant: the same skill with its own data file,
// clip slot and template.
class SkillController_A_Earthquake : public SkillController_Earthquake {
 public:
};

}  // namespace Quenthal
