#pragma once
// Heal and the Heal talisman restore part of the owner's health at once;
// from the third level Heal also ends every negative effect, and a mythic
// owner's Heal raises a Power Field.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_Heal : public SkillController {
 public:
};

class SkillController_A_Heal : public SkillController_Heal {
 public:
};

}  // namespace Quenthal
