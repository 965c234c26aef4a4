#include "combat/ai/actions/FSMAttackStates.h"

#include "combat/ai/AIRoll.h"
#include "combat/ai/actions/ActionMoves.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/EnumAttackType.h"
#include "combat/rig/SkeletonController.h"
#include "state/SharedManager.h"

namespace Quenthal {

using namespace ActionMoves;

namespace {
// A melee fighter this close to an edge walks away from it while it strikes.
constexpr float kEdgeRoom = 150;
// Against a ranged opponent: closer than this it steps back out, and up to
// the second distance it steps in.
constexpr float kTooClose = 35;
constexpr float kStepInLimit = 50;
}  // namespace

// ---- one blow ----

void FSMAttackState::DoBeforeEntering() { isAttackPerformed = false; }

void FSMAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const SkeletonController* rig = npc->Skeleton.Get();
  if (isAttackPerformed && (!rig || !rig->IsWhileAttack)) npc->SetTransition(Transition::BasicAttackFinished);
}

void FSMAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc || isAttackPerformed) return;
  FaceAndAttack(*npc, *player);
  isAttackPerformed = true;
}

// ---- two or three blows ----

void FSMChainAttackState::DoBeforeEntering() {
  direction = AIRoll() <= 0.5f;
  isAttackPerformed = false;
  isChainStarted = false;
}

bool FSMChainAttackState::IsChainDone(const CharacterBase& npc) const {
  const SkeletonController* rig = npc.Skeleton.Get();
  if (!rig) return true;
  // The rig names the step after the blow in progress.
  return rig->AttackType == (lastBlowIsChainEnd ? EnumAttackType::AttackChain1 : EnumAttackType::AttackChain3);
}

void FSMChainAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc || isAttackPerformed) return;
  // Read before pressing: a press during the last blow would queue one more.
  if (isChainStarted && IsChainDone(*npc)) {
    isAttackPerformed = true;
    return;
  }
  // The blow before the step: a shield fighter stepping back raises its
  // shield, and a raised shield refuses the blow, so stepping first would
  // hold it in a block without ever striking.
  FaceAndAttack(*npc, *player);
  Step(*player, *npc);
  isChainStarted = true;
}

void FSMChainAttackState::Step(CharacterBase& player, CharacterBase& npc) {
  if (!npc.IsRangedCharacter() && LeftEdgeDistance(npc) <= kEdgeRoom) {
    npc.ButtonRight();
    direction = false;
    return;
  }
  if (!npc.IsRangedCharacter() && RightEdgeDistance(npc) <= kEdgeRoom) {
    npc.ButtonLeft();
    direction = true;
    return;
  }
  if (!player.IsRangedCharacter()) {
    if (direction)
      npc.ButtonLeft();
    else
      npc.ButtonRight();
    return;
  }
  const float apart = HorizontalDistance(npc, player);
  if (apart < kTooClose) {
    const SkeletonController* rig = npc.Skeleton.Get();
    if (OpponentToLeft(npc, player) || (rig && !rig->IsFlipped))
      npc.ButtonRight();
    else
      npc.ButtonLeft();
  } else if (apart < kStepInLimit) {
    RunAt(npc, player);
  }
}

void FSMDoubleAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const SkeletonController* rig = npc->Skeleton.Get();
  if (isAttackPerformed && (!rig || !rig->IsWhileAttack)) npc->SetTransition(Transition::DoubleAttackFinished);
}

void FSMTripleAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  const SkeletonController* rig = npc->Skeleton.Get();
  if (isAttackPerformed && (!rig || (!rig->IsWhileAttack && rig->AttackType == EnumAttackType::AttackChain1)))
    npc->SetTransition(Transition::TripleAttackFinished);
}

// ---- the counter-attack's step ----

void FSMCounterAttackState::DoBeforeEntering() {
  timer = SharedManager::RandomFloat(minChasingTime, maxChasingTime);
  isTimePassed = false;
  thisNpc.Reset();
}

void FSMCounterAttackState::DoBeforeLeaving() {
  if (CharacterBase* npc = thisNpc.Get()) npc->ReleaseButtonBlock();
}

void FSMCounterAttackState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (BaseReasonReached(player, npc) || !npc) return;
  if (isTimePassed) npc->SetTransition(Transition::PlayerCounterAttackFinished);
}

void FSMCounterAttackState::Act(CharacterBase* player, CharacterBase* npc) {
  if (BaseAct(player, npc) || !player || !npc) return;
  thisNpc = npc;
  timer -= FrameTime();
  if (player->IsRangedCharacter()) {
    RunAt(*npc, *player);
    timer -= FrameTime();
  } else {
    RunAwayFrom(*npc, *player);
  }
  if (timer <= 0) isTimePassed = true;
}

}  // namespace Quenthal
