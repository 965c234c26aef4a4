/*
 * Carries out the skill named by SkillToUse over several frames. The first free Act calls setup,
 * which asks the subclass for a Plan; later ones run the chase and press the skill's button when
 * the opponent is reached, unless the plan had it go off at once. Reason watches the flags and
 * chasingTimer that Act leaves behind and fires SkillFinished. The flags belong to one visit, so
 * DoBeforeEntering must run before either.
 */
#include "combat/ai/decisions/FSMSkillStates.h"

#include <cmath>

#include "balance/utils/GameUtils.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/Time.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// The base of the nova's chase distances.
constexpr float kNovaReach = 400;

// A fighter without AIValues counts as having no delay.
bool SkillDelayRunning(const CharacterBase* npc) {
  const AIProbabilities* values = npc->AIValues.get();
  return values && (values->SkillsTimeDelay > 0 || values->BetweenSkillsDelay > 0);
}

}  // namespace

// The chase fields are left alone here: setup overwrites them before a choice rests on them.
void FSMSkillState::DoBeforeEntering() {
  isSkillPerformed = false;
  isSkillSetup = false;
  isReadyToFinish = false;
  isJumpPerformed = false;
  isSecondJumpPerformed = false;
  timeToSecondJump = 0;
  jumpOnChasing = AIRoll() <= 0.5f;
}

void FSMSkillState::Reason(CharacterBase* player, CharacterBase* npc) {
  // Each check fires on its own: with both delays running the second firing
  // re-enters the decision state.
  if (const AIProbabilities* values = npc->AIValues.get()) {
    if (values->SkillsTimeDelay > 0) npc->SetTransition(Transition::SkillFinished);
    if (values->BetweenSkillsDelay > 0) npc->SetTransition(Transition::SkillFinished);
  }
  if (BaseReasonReached(player, npc)) return;
  // A timer at zero ends the visit only once the skill has gone off. A skill used after the chase
  // ends it through isReadyToFinish, even with time left.
  if (isSkillPerformed && (chasingTimer <= 0 || isReadyToFinish)) npc->SetTransition(Transition::SkillFinished);
}

void FSMSkillState::Act(CharacterBase* player, CharacterBase* npc) {
  if (SkillDelayRunning(npc)) return;
  if (BaseAct(player, npc)) {
    if (timerFallsWhileWaiting()) chasingTimer -= Engine::Time::DeltaTime();
    return;
  }
  // The chase begins one frame after the set-up, as the two are branches of the same test.
  if (!isSkillSetup) {
    setup(player, npc);
    // A skill the state cannot use has finished the visit already.
    if (!isSkillSetup) return;
  } else if (isChasePlayer) {
    chase(player, npc);
    if (isPlayerReached && !useSkillBeforeChase) {
      useSkill(npc);
      isReadyToFinish = true;
      trySynergySkill(npc);
    }
  }
  // For a plan that uses the skill first, this runs in the set-up frame, after setup has turned
  // the fighter. isSkillPerformed keeps it to one press per visit.
  if (useSkillBeforeChase && !isSkillPerformed) useSkill(npc);
}

void FSMSkillState::setup(CharacterBase* player, CharacterBase* npc) {
  // The skill's duration bounds the visit; a skill the rig lacks leaves it at 0.
  chasingTimer = 0;
  if (const SkeletonController* rig = npc->Skeleton.Get()) {
    if (SkillController* skill = rig->SkillOf(npc->SkillToUse)) chasingTimer = skill->GetDuration();
  }

  Plan p;
  if (!plan(npc, p)) {
    isSkillPerformed = true;
    npc->SetTransition(Transition::SkillFinished);
    return;
  }
  isChasePlayer = p.chase;
  chasingMinDistance = p.distance;
  useSkillBeforeChase = p.useBeforeChase;
  isPlayerReached = false;
  // With the timer at 0, Reason can finish as soon as the skill has gone off, as for PowerField.
  if (p.zeroTimer) chasingTimer = 0;

  // Press toward the opponent before the skill goes off. At equal positions neither button is
  // pressed.
  if (player->X() < npc->X())
    npc->ButtonLeft();
  else if (player->X() > npc->X())
    npc->ButtonRight();
  isSkillSetup = true;
  trySynergySkill(npc);
}

void FSMSkillState::chase(CharacterBase* player, CharacterBase* npc) {
  SkeletonController* rig = npc->Skeleton.Get();
  if (!GameUtils::IsMinimumDistanceReached(*npc, *player, chasingMinDistance, false)) {
    const float dt = Engine::Time::DeltaTime();
    chasingTimer -= dt;
    isPlayerReached = false;
    const float gap = player->X() - npc->X();
    // The offensive state steers at any gap, the defensive one only beyond 50; the timer falls
    // either way.
    if (std::fabs(gap) > runGap()) {
      if (gap < 0)
        npc->ButtonLeft();
      else
        npc->ButtonRight();
    }
    if (!jumpOnChasing || !rig) return;
    if (!isJumpPerformed) {
      // A refused jump is tried again next frame, since the flag is set only on success.
      if (rig->Jump(false)) {
        isJumpPerformed = true;
        // Half the time a second jump follows shortly; otherwise none.
        if (AIRoll() <= 0.5f)
          timeToSecondJump = SharedManager::RandomFloat(0.25f, 0.5f);
        else
          isSecondJumpPerformed = true;
      }
    } else if (!isSecondJumpPerformed) {
      timeToSecondJump -= dt;
      // In the air the rig turns the press into its double jump.
      if (timeToSecondJump <= 0) {
        rig->Jump(false);
        isSecondJumpPerformed = true;
      }
    }
    return;
  }
  // Being close enough in mid-air does not count yet: the skill waits for the landing.
  if (!rig || !rig->IsWhileJump) isPlayerReached = true;
}

void FSMSkillState::useSkill(CharacterBase* npc) {
  // Set even when no button can be pressed, so that Reason can still end the visit.
  isSkillPerformed = true;
  const SkeletonController* rig = npc->Skeleton.Get();
  if (!rig) return;
  const auto id = rig->ActionListID.find(npc->SkillToUse);
  if (id != rig->ActionListID.end()) npc->ButtonSkillX(id->second);
}

// Presses at most one paired skill. A failed roll moves on to the next skill the rig has: at a
// chance of 0.3, the second of two gets 0.7 * 0.3 = 0.21.
void FSMSkillState::trySynergySkill(CharacterBase* npc) {
  const SkeletonController* rig = npc->Skeleton.Get();
  const auto paired = GameUtils::GetSynergySkill(npc->SkillToUse);
  if (!rig || !paired || !npc->AIValues) return;
  for (const EnumSkillType type : *paired) {
    if (!rig->Skills.count(type)) continue;
    if (npc->AIValues->ChanceToUseSynergySkill >= AIRoll()) {
      const auto id = rig->ActionListID.find(type);
      if (id != rig->ActionListID.end()) npc->ButtonSkillX(id->second);
      return;
    }
  }
}

// ---- set-up tables ----

bool FSMOffensiveSkill::plan(CharacterBase* npc, Plan& out) {
  // The values are chase, distance, useBeforeChase, zeroTimer. Charge runs to within 750 and then
  // fires; Whirldwind fires first and chases while its duration lasts.
  switch (npc->SkillToUse) {
    case EnumSkillType::Charge: out = {true, 750, false, false}; break;
    case EnumSkillType::ElectricField:
    case EnumSkillType::Whirldwind: out = {true, 0, true, false}; break;
    case EnumSkillType::PowerField: out = {false, 0, true, true}; break;
    case EnumSkillType::PreciseBlow: out = {true, 150, false, false}; break;
    case EnumSkillType::Nova:
      out = {true, kNovaReach, false, false};
      // For an enemy, 0.1 of the rolls fire on the spot and 0.35 stop farther out, at 500 to 700;
      // the rest keep 400.
      if (npc->IsEnemy) {
        const float r = AIRoll();
        if (r < 0.1f)
          out = {false, 0, true, false};
        else if (r < 0.45f)
          out.distance = SharedManager::RandomFloat(1.25f, 1.75f) * kNovaReach;
      }
      break;
    case EnumSkillType::Stabs: out = {true, 250, false, false}; break;
    case EnumSkillType::Bash: out = {true, 500, false, false}; break;
    case EnumSkillType::Charm: out = {true, 200, false, false}; break;
    default: out = {false, 0, true, false}; break;
  }
  return true;
}

bool FSMDefensiveSkill::plan(CharacterBase* npc, Plan& out) {
  const SkeletonController* rig = npc->Skeleton.Get();
  // Refusing a skill the rig lacks makes setup finish the visit at once.
  if (!rig || !rig->Skills.count(npc->SkillToUse)) return false;
  switch (npc->SkillToUse) {
    case EnumSkillType::Charge: out = {true, 750, false, false}; break;
    case EnumSkillType::ElectricField:
    case EnumSkillType::PowerField: out = {false, 0, true, true}; break;
    case EnumSkillType::Whirldwind: out = {true, 0, true, false}; break;
    case EnumSkillType::Nova: {
      out = {true, kNovaReach, false, false};
      // Here the farther stop is likelier, at 0.55 of the rolls, and lies at 600 to 800.
      const float r = AIRoll();
      if (r < 0.1f)
        out = {false, 0, true, false};
      else if (r < 0.65f)
        out.distance = SharedManager::RandomFloat(1.5f, 2.0f) * kNovaReach;
      break;
    }
    case EnumSkillType::Stabs: out = {true, 250, false, false}; break;
    case EnumSkillType::Bash: out = {true, 500, false, false}; break;
    case EnumSkillType::Charm: out = {true, 200, false, false}; break;
    default: out = {false, 0, true, false}; break;
  }
  return true;
}

}  // namespace Quenthal
