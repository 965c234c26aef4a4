#pragma once
// Shuriken Toss, the assassin's thrower of three shurikens (more for a
// mythic assassin), each with its trail.
// Main thread.

#include "combat/skills/SkillController_ThrowObject.h"

namespace Quenthal {

class SkillController_ShurikenToss : public SkillController_ThrowObject {
 public:
};

}  // namespace Quenthal
