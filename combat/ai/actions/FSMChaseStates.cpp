/*
 * Moves the computer fighter in on its opponent in three states with one shared pattern.
 * DoBeforeEntering clears the flags, with fresh timers for the two states on foot, Act steers the
 * fighter and records the outcome in members, and Reason turns that outcome into a transition. Act
 * and Reason meet only through those members, so a flag left over from an earlier run would end
 * the next one too soon. Both do nothing more once the base-class checks have claimed the frame.
 */
#include "combat/ai/actions/FSMChaseStates.h"

#include "combat/ai/AIRoll.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

namespace {
// A ranged fighter backing off stops this close to the edge behind it.
constexpr float kBackOffEdgeRoom = 10;
// A melee fighter in reach this close to an edge steps away from it.
constexpr float kEdgeRoom = 150;
}  // namespace

// ---- on foot ----

void FSMChasePlayerState::DoBeforeEntering() {
  isPlayerReached = false;
  chasingTimer = SharedManager::RandomFloat(1, 4);
}

void FSMChasePlayerState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  SkeletonController* rig = npc->Skeleton.Get();
  if (isPlayerReached) {
    if (rig) rig->Idle();
    npc->SetTransition(Transition::PlayerChaseFinished);
  } else if (chasingTimer <= 0) {
    if (rig) rig->Idle();
    npc->SetTransition(Transition::PlayerChaseTimeFinished);
  }
}

void FSMChasePlayerState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  if (InReach(*npc, *player)) {
    isPlayerReached = true;
    return;
  }
  chasingTimer -= FrameTime();
  RunAtUnlessClose(*npc, *player);
}

// ---- while attacking ----

void FSMChaseAttackingState::DoBeforeEntering() {
  isPlayerReachedOrTimeFinished = false;
  minChasingTime = SharedManager::RandomFloat(0.5f, 1);
  // Adding to the minimum keeps the maximum the larger of the two: a minimum of 0.8 s and a draw
  // of 1 s give a limit of 1.8 s.
  maxChasingTime = minChasingTime + SharedManager::RandomFloat(0.5f, 1.5f);
  isAway = AIRoll() <= 0.9f;
}

void FSMChaseAttackingState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  if (isPlayerReachedOrTimeFinished) npc->SetTransition(Transition::PlayerChaseAttackingFinished);
}

void FSMChaseAttackingState::CountDown() {
  const float dt = FrameTime();
  minChasingTime -= dt;
  maxChasingTime -= dt;
}

void FSMChaseAttackingState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  const bool ranged = npc->IsRangedCharacter();
  // Being in reach does not end the state until the least time is spent, and out of reach the
  // chase goes on until the limit is.
  if (minChasingTime > 0 || !InReach(*npc, *player)) {
    CountDown();
    npc->ButtonAttack();
    if (ranged && isAway) {
      // Together with the call above this spends both timers twice as fast while backing off, so a
      // limit of 2 s lasts about 1 s.
      CountDown();
      if (OpponentToLeft(*npc, *player) && RightEdgeDistance(*npc) > kBackOffEdgeRoom)
        npc->ButtonRight();
      else if (OpponentToRight(*npc, *player) && LeftEdgeDistance(*npc) > kBackOffEdgeRoom)
        npc->ButtonLeft();
      else if (SkeletonController* rig = npc->Skeleton.Get())
        rig->StopRunning();
    } else {
      RunAtUnlessClose(*npc, *player);
    }
    if (maxChasingTime <= 0) isPlayerReachedOrTimeFinished = true;
    return;
  }
  // In reach and past the least chasing time: a melee fighter first walks
  // out of a corner it would be pinned in.
  if (!ranged && LeftEdgeDistance(*npc) <= kEdgeRoom) {
    npc->ButtonRight();
  } else if (!ranged && RightEdgeDistance(*npc) <= kEdgeRoom) {
    npc->ButtonLeft();
  } else {
    isPlayerReachedOrTimeFinished = true;
    return;
  }
  // The least time is already spent on this path, so only the limit falls; it ends the state even
  // if the fighter is still near the edge.
  maxChasingTime -= FrameTime();
  if (maxChasingTime <= 0) isPlayerReachedOrTimeFinished = true;
}

// ---- in a jump ----

void FSMChaseJumpOrDoubleState::DoBeforeEntering() { ResetJumping(); }

void FSMChaseJumpOrDoubleState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  // The ground test keeps the state alive through the flight, and a fighter with no jump to make
  // leaves without one.
  if ((!IsJumpAvailable(player, npc) || isJumpPerformed) && OnGround(*npc))
    npc->SetTransition(Transition::PlayerChaseJumpFinished);
}

void FSMChaseJumpOrDoubleState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  HoldDirection(*npc, *player);
  if (player->IsRangedCharacter())
    RunAtUnlessClose(*npc, *player);
  else
    RunInDirection(*npc, direction);
  if (!isJumpPerformed) {
    // A refused jump counts as made, so the chase ends on the ground.
    JumpFirst(*npc, [] { return AIRoll() <= 0.5f; });
    return;
  }
  SecondJumpWhenDue(*npc);
}

}  // namespace Quenthal
