#pragma once
// Stabs, the spearman's flurry: for a time the owner attacks without pause,
// much faster, and cannot jump.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Stabs : public SkillController {
 public:
};

}  // namespace Quenthal
