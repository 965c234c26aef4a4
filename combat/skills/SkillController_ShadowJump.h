#pragma once
// Shadow Jump and the assassin's Shadow Teleport: the owner vanishes in
// smoke and reappears behind the nearest opponent, who is stunned; the
// teleport also gives its owner a timed damage bonus.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_ShadowJump : public SkillController {
 public:
};

class SkillController_ShadowTeleport : public SkillController_ShadowJump {
 public:
};

}  // namespace Quenthal
