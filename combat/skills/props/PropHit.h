#pragma once
// How a skill's prop hurts a fighter on its own (not through a weapon): the
// basic colour, no hurt clip, no combo; after the hit the owner's poison
// (chance 1) and lightning may strike the target too. Main thread.

#include "combat/fighters/CharacterBase.h"

namespace Quenthal::PropHit {

// The options of a prop's hit; the caller sets what differs.
GotDamageOptions Options();
void Deal(CharacterBase& target, CharacterBase* owner, float damage, const GotDamageOptions& options);

}  // namespace Quenthal::PropHit
