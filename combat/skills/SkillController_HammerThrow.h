#pragma once
// Hammer Throw, the paladin's thrown weapon: on a hit it calls lightning
// onto the opponent and stuns it, twice for a mythic paladin.
// Main thread.

#include "combat/skills/SkillController.h"

namespace Quenthal {

class SkillController_HammerThrow : public SkillController {
 public:
};

}  // namespace Quenthal
