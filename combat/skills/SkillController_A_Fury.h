#pragma once
// The Fury talisman: for a time its owner deals and takes more damage and
// attacks and runs faster, with an aura at its feet.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_A_Fury : public SkillController {
 public:
};

}  // namespace Quenthal
