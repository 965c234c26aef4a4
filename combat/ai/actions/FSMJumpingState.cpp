/*
 * Arms the second-jump timer, or marks that jump made so SecondJumpWhenDue passes over it.
 */
#include "combat/ai/actions/FSMJumpingState.h"

#include "state/SharedManager.h"

namespace Quenthal {

void FSMJumpingState::PlanSecondJump(bool wanted) {
  if (wanted)
    timeToSecondJump = SharedManager::RandomFloat(0.25f, 0.5f);
  else
    isSecondJumpPerformed = true;
}

}  // namespace Quenthal
