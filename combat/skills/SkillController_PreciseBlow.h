#pragma once
// Precise Blow arms the owner's next weapon hit: it hits harder, harder
// still in the target's back, and makes the main opponent bleed.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_PreciseBlow : public SkillController {
 public:
};

}  // namespace Quenthal
