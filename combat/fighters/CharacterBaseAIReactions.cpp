// CharacterBase: the computer opponent's answers to the skills played
// against it. The skills call this one operation; it rolls against the
// tuning record and fires the matching transition.

#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/FSMSystem.h"
#include "combat/ai/actions/FSMRunAwayStates.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

bool rollBelow(float chance) { return AIRoll() <= chance; }

// Runs from a field or a whirlwind for as long as the skill lasts.
void runAway(CharacterBase& target, Transition trans, float skillDuration) {
  target.SetTransition(trans);
  if (!target.FSMController || target.FSMController->CurrentStateID() != StateID::RunAway) return;
  if (auto* run = dynamic_cast<FSMRunAwayState*>(target.FSMController->CurrentState())) run->SetRunTimer(skillDuration);
}

// A dash: a shield that has its power field ready raises it, otherwise the
// target may jump.
void answerCharge(CharacterBase& target, bool shieldMayBlock) {
  const AIProbabilities& ai = *target.AIValues;
  const SkeletonController* rig = target.Skeleton.Get();
  if (shieldMayBlock && rig) {
    const SkillController* field = rig->SkillOf(EnumSkillType::PowerField);
    if (field && field->Skill_CD_Timer <= 0 && rollBelow(ai.ChanceToUseDefensiveSkillOnCharge)) {
      target.SkillToUse = EnumSkillType::PowerField;
      target.SetTransition(Transition::DecisionUseDefensiveSkill);
      return;
    }
  }
  if (rollBelow(ai.ChanceToJumpWhileCharge)) target.SetTransition(Transition::OpponentCharge);
}

bool hasTuning(const CharacterBase* fighter) { return fighter && fighter->IsComputerControlled() && fighter->AIValues; }

}  // namespace

void CharacterBase::ReactToOpponentSkill(EnumSkillType skill, float skillDuration,
                                         const std::vector<CharacterBase*>* pullOpponents) {
  if (!hasTuning(this)) return;
  const AIProbabilities& ai = *AIValues;
  const SkeletonController* rig = Skeleton.Get();
  const EnumClass cls = rig ? rig->Type : EnumClass::Count;
  switch (skill) {
    case EnumSkillType::Whirldwind:
      if (rollBelow(ai.ChanceToRunFromWhirldwind)) runAway(*this, Transition::OpponentWhirldwind, skillDuration);
      break;
    case EnumSkillType::ElectricField:
    case EnumSkillType::PowerField:
      if (rollBelow(ai.ChanceToRunFromElectricField)) runAway(*this, Transition::OpponentElectricField, skillDuration);
      break;
    case EnumSkillType::SpearThrow:
    case EnumSkillType::Pliers:
      if (rollBelow(ai.ChanceToJumpWhileSpearThrow)) SetTransition(Transition::OpponentSpearThrow);
      break;
    case EnumSkillType::Pull:
      if (rollBelow(ai.ChanceToJumpWhileSpearThrow)) SetTransition(Transition::OpponentSpearThrow);
      // Every fighter of the list draws its own roll, this one again among
      // them and a human one too, so the stream moves the same whoever plays.
      if (pullOpponents)
        for (CharacterBase* other : *pullOpponents) {
          if (!other) continue;
          const float roll = AIRoll();
          if (hasTuning(other) && roll <= other->AIValues->ChanceToJumpWhileSpearThrow)
            other->SetTransition(Transition::OpponentSpearThrow);
        }
      break;
    case EnumSkillType::Charge:
    case EnumSkillType::ShadowStrike:
    case EnumSkillType::LifeDrain:
      answerCharge(*this, cls == EnumClass::WeaponShield);
      break;
    case EnumSkillType::Bash:
    case EnumSkillType::BoneSpike:
      answerCharge(*this, cls == EnumClass::WeaponShield || cls == EnumClass::Paladin);
      break;
    case EnumSkillType::Earthquake:
      if (rollBelow(ai.ChanceToJumpWhileEarthquake)) SetTransition(Transition::OpponentEarthquake);
      break;
    case EnumSkillType::A_GlacialCube:
    case EnumSkillType::ShurikenToss:
      if (rollBelow(ai.ChanceToReactWhileGlacialCube)) SetTransition(Transition::OpponentGlacialCube);
      break;
    case EnumSkillType::A_SpinningAxe:
      if (rollBelow(ai.ChanceToReactWhileSpinningAxe)) SetTransition(Transition::OpponentSpinningAxe);
      break;
    case EnumSkillType::A_ZombieFall:
      if (rollBelow(ai.ChanceToReactWhileZombieFall)) SetTransition(Transition::OpponentZombieFall);
      break;
    case EnumSkillType::ShadowJump:
      // Lands behind the target at the middle of the jump: straight at the
      // machine, even past DieSelf's guard.
      if (FSMController) {
        FSMController->PerformTransition(Transition::GotHit);
        FSMController->PerformTransition(Transition::DecisionIdle);
      }
      break;
    default:
      break;
  }
}

}  // namespace Quenthal
