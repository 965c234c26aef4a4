#pragma once
// The skills a computer fighter may use now: of one kind (offensive or
// defensive), with points spent on them (or -1, a class skill usable at
// level 0), ready on its rig, while its controls are available; in skill-
// type order. `alsoAllowed`, when given, is asked last for each such skill
// (it may draw a roll). Main thread.

#include <functional>
#include <vector>

#include "combat/records/EnumSkillType.h"

namespace Quenthal {

class CharacterBase;

std::vector<EnumSkillType> ReadySkills(const CharacterBase& npc, bool (*isKind)(EnumSkillType),
                                       const std::function<bool(EnumSkillType)>& alsoAllowed = {});

}  // namespace Quenthal
