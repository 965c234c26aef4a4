/*
 * Runs four airborne attacks as small per-frame sequences built on the shared jumping steps. Act
 * first fixes a direction, then goes through the jump, a possible second jump and the blow, with
 * each step guarded by a flag so that it happens once per visit. Reason reads those flags and
 * leaves on the ground, except when the double jump gives way to a jump over. DoBeforeEntering has
 * to reset the flags and redo the rolls, because the same members serve the next visit.
 */
#include "combat/ai/actions/FSMJumpAttackStates.h"

#include "balance/types/EnumClass.h"
#include "balance/utils/GameUtils.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/skills/FireballsController.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

namespace {

// Higher than this (in fighter heights) a jump is high enough to strike.
constexpr float kStrikeHeight = 0.6f;
// How fast the mage's idea of fireball range widens, per second.
constexpr float kRangeWidening = 150;

// The blow of a jump-back or jump-forward attack: it comes the frame its
// timer runs out, with the jumps made and the controls available; when the
// timer had already run out, as soon as the jumps are made and the npc is
// on the ground.
void TimedAirBlow(CharacterBase& npc, const CharacterBase& opponent, float& timeToAttack, bool jumpsDone,
                  bool& isAttackPerformed) {
  if (isAttackPerformed) return;
  if (timeToAttack > 0) {
    // RunsOut comes first so that the timer advances whether or not the other conditions hold; if
    // they fail on the frame it runs out, the blow is left to the landing branch below.
    if (RunsOut(timeToAttack) && jumpsDone && npc.IsControlsAvailable()) {
      FaceAndAttack(npc, opponent);
      isAttackPerformed = true;
    }
  } else if (jumpsDone && OnGround(npc)) {
    FaceAndAttack(npc, opponent);
    isAttackPerformed = true;
  }
}

}  // namespace

// ---- a jump at the opponent ----

void FSMJumpAttackState::DoBeforeEntering() {
  ResetJumping();
  isAttackPerformed = false;
}

void FSMJumpAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  if ((!IsJumpAvailable(player, npc) || isJumpPerformed) && OnGround(*npc))
    npc->SetTransition(Transition::JumpAttackFinished);
}

void FSMJumpAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  HoldDirection(*npc, *player);
  if (!RunUpThenOn(*npc, *player, [&] { return GameUtils::IsMinimumDistanceTo_JumpAttackReached(*npc, *player); }))
    return;
  if (!isJumpPerformed) {
    Jump(*npc);
    isJumpPerformed = true;
  }
  // The jump can have been made in this same call, so the height test holds the blow back until
  // the fighter has risen past 0.6.
  if (!isAttackPerformed && GameUtils::IsMinimumDistanceTo_JumpAttackPerformReached(*npc, *player) &&
      npc->Height() > kStrikeHeight) {
    FaceAndAttack(*npc, *player);
    isAttackPerformed = true;
  }
}

// ---- a double jump at the opponent ----

void FSMDoubleJumpAttackState::DoBeforeEntering() {
  ResetJumping();
  isAttackPerformed = false;
  timeToAttack = 0;
  // Rolled for every fighter, but JumpsAndBlow acts on it only for a mage.
  performShortJumpAttack = AIRoll() <= 0.5f;
  shortJumpHeight = SharedManager::RandomFloat(0.3f, 0.6f);
  doubleJumpOverInstead_IfCloseToTheEdgeAndNoKnight = AIRoll() <= 0.3f;
  doubleJumpOverInstead_IfCloseToTheEdgeAndKnight = AIRoll() <= 0.1f;
  performJumpOverInstead = false;
}

void FSMDoubleJumpAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const bool onGround = OnGround(*npc);
  if (!IsJumpAvailable(player, npc) && !isJumpPerformed && !isSecondJumpPerformed && onGround)
    npc->SetTransition(Transition::DoubleJumpAttackFinished);
  else if (performJumpOverInstead)
    npc->SetTransition(Transition::DoubleJumpAttackDecidedToJumpOver);
  else if (isJumpPerformed && onGround)
    npc->SetTransition(Transition::DoubleJumpAttackFinished);
}

// The opponent's side tells which edge is behind: with it on the right, the room to the left edge
// counts, and 120 is near while 151 is not.
bool FSMDoubleJumpAttackState::IsBackNearEdge(const CharacterBase& player, const CharacterBase& npc) const {
  const float room = OpponentToRight(npc, player) ? LeftEdgeDistance(npc) : RightEdgeDistance(npc);
  return room <= enoughDistance;
}

void FSMDoubleJumpAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc || performJumpOverInstead) return;
  HoldDirection(*npc, *player);
  const bool ranged = npc->IsRangedCharacter();
  // Both rolls were made on entry, so the odds stay at 0.3 for a ranged fighter and 0.1 for a
  // melee one; rolling here would repeat the chance each frame.
  if (((doubleJumpOverInstead_IfCloseToTheEdgeAndNoKnight && ranged) ||
       (doubleJumpOverInstead_IfCloseToTheEdgeAndKnight && !ranged)) &&
      IsBackNearEdge(*player, *npc)) {
    performJumpOverInstead = true;
    return;
  }
  if (!RunUpThenOn(*npc, *player,
                   [&] { return GameUtils::IsMinimumDistanceTo_DoubleJumpAttackReached(*npc, *player); }))
    return;
  JumpsAndBlow(*player, *npc);
}

void FSMDoubleJumpAttackState::JumpsAndBlow(CharacterBase& player, CharacterBase& npc) {
  const bool mage = IsClass(npc, EnumClass::Mage);
  if (!isJumpPerformed) {
    Jump(npc);
    isJumpPerformed = true;
    timeToSecondJump = SharedManager::RandomFloat(0.1f, 0.2f) * (mage ? 2.0f : 1.0f);
    return;
  }
  if (mage && performShortJumpAttack) {
    // The mage strikes from its first jump.
    if (!isAttackPerformed && npc.IsControlsAvailable() && npc.Height() > shortJumpHeight) {
      npc.SetProperDirection(&player);
      isSecondJumpPerformed = true;
      npc.ButtonAttack();
      isAttackPerformed = true;
    }
    return;
  }
  if (!isSecondJumpPerformed) {
    // The wait for the blow starts only with the second jump, and a mage's is a quarter as long: a
    // draw of 0.4 s becomes 0.1 s.
    if (SecondJumpWhenDue(npc)) timeToAttack = SharedManager::RandomFloat(0.2f, 0.4f) * (mage ? 0.25f : 1.0f);
    return;
  }
  if (isAttackPerformed) return;
  timeToAttack -= FrameTime();
  // An expired timer keeps the blow pending, so it falls on the first later frame on which
  // controls, range and, except for a mage, height agree; landing first ends the state without it.
  if (timeToAttack <= 0 && npc.IsControlsAvailable() &&
      GameUtils::IsMinimumDistanceTo_JumpAttackPerformReached(npc, player) &&
      (mage || npc.Height() > kStrikeHeight)) {
    FaceAndAttack(npc, player);
    isAttackPerformed = true;
  }
}

// ---- a jump back ----

void FSMJumpBackAttackState::DoBeforeEntering() {
  ResetJumping();
  isAttackPerformed = false;
  timeToAttack = 0;
  skipSecondJump = AIRoll() <= 0.7f;
}

void FSMJumpBackAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const bool onGround = OnGround(*npc);
  // The blow is part of the condition, so a fighter that lands before striking stays in the state
  // until TimedAirBlow has struck from the ground.
  const bool allDone = isJumpPerformed && isSecondJumpPerformed && isAttackPerformed && onGround;
  const bool noBudget = !IsJumpAvailable(player, npc) && !isJumpPerformed && !isSecondJumpPerformed && onGround;
  if (allDone || noBudget) npc->SetTransition(Transition::JumpBackAttackFinished);
}

void FSMJumpBackAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  const bool mage = IsClass(*npc, EnumClass::Mage);
  HoldDirection(*npc, *player, -1);
  // A mage jumps at an archer rather than away from it.
  if (mage && IsClass(*player, EnumClass::Archer))
    RunInDirection(*npc, -direction);
  else
    RunInDirection(*npc, direction);

  if (!isJumpPerformed) {
    Jump(*npc);
    isJumpPerformed = true;
    // With no second jump to come, SecondJumpWhenDue will not return true later, so the attack
    // timer has to be drawn here.
    if (skipSecondJump) {
      isSecondJumpPerformed = true;
      timeToAttack = SharedManager::RandomFloat(0.2f, 0.4f);
    } else {
      timeToSecondJump = SharedManager::RandomFloat(0.1f, 0.2f) * (mage ? 2.0f : 1.0f);
    }
  } else if (SecondJumpWhenDue(*npc)) {
    timeToAttack = SharedManager::RandomFloat(0.2f, 0.4f) * (mage ? 0.5f : 1.0f);
  }
  TimedAirBlow(*npc, *player, timeToAttack, isJumpPerformed && isSecondJumpPerformed, isAttackPerformed);
}

// ---- a mage's jump forward ----

void FSMJumpForwardAttackState::DoBeforeEntering() {
  ResetJumping();
  isAttackPerformed = isCloseEnough = false;
  timeToAttack = 0;
  distanceHelper = 0;
}

void FSMJumpForwardAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  // Being in range is required too, so a mage that has struck and landed out of range keeps
  // running in until it counts as close.
  if (isJumpPerformed && isAttackPerformed && OnGround(*npc) && isCloseEnough)
    npc->SetTransition(Transition::JumpForwardAttackFinished);
}

void FSMJumpForwardAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  HoldDirection(*npc, *player, -1);
  RunInDirection(*npc, -direction);
  if (!isJumpPerformed) {
    Jump(*npc);
    isJumpPerformed = true;
    timeToAttack = SharedManager::RandomFloat(0.2f, 0.4f);
  }
  isCloseEnough = HorizontalDistance(*npc, *player) <= FireballsController::FireballMaxDistance() + distanceHelper;
  // The allowance grows only while out of range, so an opponent that holds its distance is in the
  // end counted as close: 2 s out of range add about 300.
  if (!isCloseEnough) distanceHelper += kRangeWidening * FrameTime();
  TimedAirBlow(*npc, *player, timeToAttack, isJumpPerformed, isAttackPerformed);
}

}  // namespace Quenthal
