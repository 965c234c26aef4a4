/*
 * Picks one answer to an opponent's skill by the fighter's class. Reason claims the visit's
 * decision, clears the skill delays, then rolls between a jump-back attack, an own skill that is
 * off cool-down, and the chase jump as the fallback.
 */
#include "combat/ai/decisions/FSMReactToSkillState.h"

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"

namespace Quenthal {

namespace {

// The rig has the skill and its cool-down has run out.
bool Ready(const SkeletonController* rig, EnumSkillType type) {
  if (!rig) return false;
  const SkillController* skill = rig->SkillOf(type);
  return skill && skill->Skill_CD_Timer <= 0;
}

// The skill when it is ready and the roll allows it; otherwise the chase jump.
void UseReadyOrChaseJump(CharacterBase* npc, EnumSkillType type, float chance) {
  // No roll is made for a skill that is not ready. SkillToUse is set before the transition because
  // the skill state reads it to plan its visit.
  if (Ready(npc->Skeleton.Get(), type) && AIRoll() <= chance) {
    npc->SkillToUse = type;
    npc->SetTransition(Transition::DecisionUseOffensiveSkill);
    return;
  }
  npc->SetTransition(Transition::DecisionChaseJump);
}

}  // namespace

void FSMReactToSkillState::Reason(CharacterBase* player, CharacterBase* npc) {
  if (!ClaimDecision(player, npc)) return;
  // The answer is due now, whatever the skill delays say.
  if (npc->AIValues) {
    // A positive value in either delay would make FSMSkillState::Reason fire SkillFinished and
    // drop the skill chosen below.
    npc->AIValues->SkillsTimeDelay = 0;
    npc->AIValues->BetweenSkillsDelay = 0;
  }
  switch (npc->RigClass()) {
    case EnumClass::WeaponShield:
      if (CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo))
        UseReadyOrChaseJump(npc, EnumSkillType::PowerField, 0.75f);
      else
        UseReadyOrChaseJump(npc, EnumSkillType::Charge, 0.75f);
      return;
    case EnumClass::Spearman:
    case EnumClass::Archer:
      // With JumpBack ready the shares are 0.65 for the attack, about 0.23 for the skill and 0.12
      // for the chase jump.
      if (AIRoll() <= 0.65f)
        npc->SetTransition(Transition::DecisionJumpBackAttack);
      else
        UseReadyOrChaseJump(npc, EnumSkillType::JumpBack, 0.65f);
      return;
    case EnumClass::Reaper:
    case EnumClass::Mage:
    case EnumClass::Paladin:
      npc->SetTransition(AIRoll() <= 0.65f ? Transition::DecisionJumpBackAttack : Transition::DecisionChaseJump);
      return;
    case EnumClass::Assassin:
    case EnumClass::Shinobi:
      // PowerField gets its own roll after Charge fails. With both ready: 0.75 Charge, about 0.19
      // PowerField, 0.06 chase jump.
      if (Ready(npc->Skeleton.Get(), EnumSkillType::Charge) && AIRoll() <= 0.75f) {
        npc->SkillToUse = EnumSkillType::Charge;
        npc->SetTransition(Transition::DecisionUseOffensiveSkill);
      } else {
        UseReadyOrChaseJump(npc, EnumSkillType::PowerField, 0.75f);
      }
      return;
    default:
      return;
  }
}

}  // namespace Quenthal
