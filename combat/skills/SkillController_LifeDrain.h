#pragma once
// Life Drain, the reaper's drain sphere: it flies out at the opponent and,
// on a hit, a stream flies back that heals the reaper by part of the damage.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_LifeDrain : public SkillController {
 public:
};

}  // namespace Quenthal
