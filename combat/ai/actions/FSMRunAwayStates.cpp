/*
 * Gets the fighter away from its opponent, on foot or in a chain of jumps. Act spends the run
 * timer and sets isRunFinished once it is out, and Reason turns that into the transition. The
 * jumping run can also end by distance, which Act measures and Reason compares, and it leaves only
 * from the ground.
 */
#include "combat/ai/actions/FSMRunAwayStates.h"

#include "balance/types/EnumClass.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

// ---- on foot ----

void FSMRunAwayState::DoBeforeEntering() {
  isRunFinished = false;
  // This draw replaces any value already in the timer, so SetRunTimer takes effect only when
  // called after entry.
  runTimer = SharedManager::RandomFloat(0.5f, 1.5f);
}

void FSMRunAwayState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  if (SkeletonController* rig = npc->Skeleton.Get()) rig->Idle(false);
  if (isRunFinished) npc->SetTransition(Transition::RunAwayFinished);
}

void FSMRunAwayState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  if (runTimer > 0) {
    runTimer -= FrameTime();
    RunAwayFrom(*npc, *player);
  } else {
    isRunFinished = true;
  }
}

// ---- in jumps ----

void FSMRunAwayJumpingState::DoBeforeEntering() {
  isRunFinished = false;
  runTimer = SharedManager::RandomFloat(1, 3);
  isJumpPerformed = tryShoot = isSecondJumpPerformed = false;
  timeToSecondJumpOrShoot = 0;
  numberOfChangedDirections = 0;
  maxNumberOfChangingDirections = 1;
  // Zero differs from both directions, so the first choice counts as a change and uses up the
  // single one allowed.
  currentDirection = 0;
  currentDistance = 0;
}

void FSMRunAwayJumpingState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const bool onGround = OnGround(*npc);
  if (!IsJumpAvailable(player, npc) && !isJumpPerformed && onGround) {
    npc->SetTransition(Transition::RunAwayJumpingFinished);
    return;
  }
  if (!onGround) return;
  if (currentDistance >= enoughDistance) {
    isRunFinished = true;
    npc->SetTransition(Transition::RunAwayJumpingFinished);
  } else if (isRunFinished) {
    npc->SetTransition(Transition::RunAwayJumpingFinished);
  }
}

void FSMRunAwayJumpingState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  // A timer that runs out in the air lets the fighter run on in its direction, with no new jump or
  // shot, until it lands.
  if (runTimer <= 0 && OnGround(*npc)) {
    isRunFinished = true;
    return;
  }
  currentDistance = HorizontalDistance(*npc, *player);
  RunInChosenDirection(*player, *npc);
  if (runTimer > 0) JumpAndFollowUp(*npc);
  runTimer -= FrameTime();
}

void FSMRunAwayJumpingState::RunInChosenDirection(CharacterBase& player, CharacterBase& npc) {
  if (numberOfChangedDirections < maxNumberOfChangingDirections) {
    float wanted;
    // With the opponent on the right and 300 to the left edge, the room is under 400, so the run
    // goes right, toward the opponent.
    if (OpponentToRight(npc, player))
      wanted = LeftEdgeDistance(npc) >= enoughDistance ? -1.0f : 1.0f;
    else
      wanted = RightEdgeDistance(npc) > enoughDistance ? 1.0f : -1.0f;
    if (wanted != currentDirection) {
      currentDirection = wanted;
      ++numberOfChangedDirections;
    }
  }
  RunInDirection(npc, currentDirection);
}

void FSMRunAwayJumpingState::JumpAndFollowUp(CharacterBase& npc) {
  // Landing clears the flags, which lets the next jump start in this same frame.
  if (isJumpPerformed && OnGround(npc)) isJumpPerformed = tryShoot = isSecondJumpPerformed = false;
  if (!isJumpPerformed) {
    Jump(npc);
    isJumpPerformed = true;
    if (IsClass(npc, EnumClass::Mage)) {
      tryShoot = false;
      timeToSecondJumpOrShoot = SharedManager::RandomFloat(0.15f, 0.25f);
    } else if (AIRoll() <= 0.5f) {
      tryShoot = true;
      timeToSecondJumpOrShoot = SharedManager::RandomFloat(0.15f, 0.25f);
    } else {
      tryShoot = false;
      timeToSecondJumpOrShoot = SharedManager::RandomFloat(0.25f, 0.5f);
    }
    return;
  }
  // RunsOut is tested last, so the timer stands still while the controls are unavailable.
  if (isSecondJumpPerformed || !npc.IsControlsAvailable() || !RunsOut(timeToSecondJumpOrShoot)) return;
  isSecondJumpPerformed = true;
  if (tryShoot)
    npc.ButtonAttack();
  else
    Jump(npc);
}

}  // namespace Quenthal
