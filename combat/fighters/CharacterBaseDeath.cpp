// CharacterBase: death (see the header's section list).

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"

namespace Quenthal {

// Debt: the team's next fighter, the result and the death camera come with
// the fight's death rules; until then a death empties HP and lays the rig down.
void CharacterBase::Die(float direction, bool isStrong, bool isDistance, bool /*directionForced*/) {
  HP = 0;
  if (SkeletonController* rig = Skeleton.Get()) rig->Die(direction, isStrong, isDistance);
}

}  // namespace Quenthal
