#pragma once
// Spear Throw hurls pooled copies of the owner's spear straight across the
// arena; each breaks on the first opponent it hurts.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_SpearThrow : public SkillController {
 public:
};

}  // namespace Quenthal
