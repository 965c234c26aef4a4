/*
 * Stands the fighter still for a random time: Act starts the idle pose and draws the timer once,
 * and Reason counts it down to the transition.
 */
#include "combat/ai/actions/FSMIdleState.h"

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

void FSMIdleState::DoBeforeEntering() {
  isIdlePerformed = false;
  idleTimer = 0;
}

void FSMIdleState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  idleTimer -= FrameTime();
  // The timer is 0 on entry, so without the flag the state would end before Act had drawn a time.
  if (idleTimer <= 0 && isIdlePerformed) npc->SetTransition(Transition::IdleFinished);
}

void FSMIdleState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !npc || isIdlePerformed) return;
  SkeletonController* rig = npc->Skeleton.Get();
  if (!rig) return;
  idleTimer = SharedManager::RandomFloat(0, Tuning(*npc).MaxIdleTime);
  rig->Idle();
  isIdlePerformed = true;
}

}  // namespace Quenthal
