#pragma once
// Whirldwind, the shinobi's spinning blade that hits every opponent within
// reach at a fixed interval.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Whirldwind : public SkillController {
 public:
};

}  // namespace Quenthal
