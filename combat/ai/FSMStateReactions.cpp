// The reactions every state shares: the starts of Reason and Act, and the
// jump budget.

#include <cmath>
#include <vector>

#include "balance/utils/GameUtils.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/AISkills.h"
#include "combat/ai/FSMState.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

bool isOneOf(EnumClass cls, std::initializer_list<EnumClass> classes) {
  for (EnumClass c : classes)
    if (c == cls) return true;
  return false;
}

// A skill the fighter holds, used the way its button uses it (not forced):
// the rig refuses it while hit, lying, dying or cooling down.
void useSkillOfType(SkeletonController& rig, EnumSkillType type) {
  const auto it = rig.ActionListID.find(type);
  if (it != rig.ActionListID.end()) rig.UseSkillX(it->second);
}

}  // namespace

bool FSMState::BaseReasonReached(CharacterBase* player, CharacterBase* npc) {
  SkeletonController* rig = npc ? npc->Skeleton.Get() : nullptr;
  if (!rig) return false;
  if (rig->IsWhileDying) {
    npc->SetTransition(Transition::DieSelf);
    return true;
  }
  if (!npc->AIValues) return false;
  const AIProbabilities& ai = *npc->AIValues;
  if (npc->GotHitsCounterForAI >= 1) isGotAnyHit = true;

  // An enemy still walking in from outside the survival arena.
  if (npc->PreventClampOnSurvival) {
    if (!isGotAnyHit) {
      npc->SetTransition(AIRoll() <= 0.9f ? Transition::DecisionChase : Transition::DecisionChaseAttacking);
      return true;
    }
    if (GameManager::CurrentGameMode == GameMode::SurvivalTower) {
      if (AIRoll() > 0.5f) return true;
      const EnumClass cls = rig->Type;
      if (isOneOf(cls, {EnumClass::WeaponShield, EnumClass::Reaper, EnumClass::Assassin, EnumClass::Paladin,
                        EnumClass::Shinobi})) {
        useSkillOfType(*rig, EnumSkillType::ShadowJump);
      } else if (cls == EnumClass::Spearman) {
        useSkillOfType(*rig, AIRoll() <= 0.5f ? EnumSkillType::Earthquake : EnumSkillType::SpearThrow);
      } else {
        return true;
      }
      npc->GotHitsCounterForAI = 0;
      isGotAnyHit = false;
      return true;
    }
  }

  // Answering a run of hits.
  if (!rig->IsWhileJump && !rig->IsLying() && npc->GotHitsCounterForAI >= GameManager::amountOfGotHitsThreshold) {
    if (AIRoll() <= ai.ChanceToUseDefensiveSkill) {
      const std::vector<EnumSkillType> candidates = ReadySkills(*npc, &GameUtils::IsDefensiveSkill);
      if (!candidates.empty() && !rig->IsWhileWhirldwind()) {
        npc->GotHitsCounterForAI = 0;
        npc->SkillToUse = candidates[SharedManager::RandomInt(0, static_cast<int32_t>(candidates.size()))];
        npc->SetTransition(Transition::GotHitCounterWithDefensiveSkill);
        return true;
      }
    }
    const bool jump = AIRoll() <= ai.ChanceToCounterGotHitWithJumpAttack;
    bool counter = AIRoll() <= ai.ChanceToCounterGotHitWithCounterAttack;
    // The shield and spear classes only trade blows with their own kind.
    const std::initializer_list<EnumClass> blockers = {EnumClass::WeaponShield, EnumClass::Spearman,
                                                       EnumClass::Paladin};
    const SkeletonController* opponentRig = player ? player->Skeleton.Get() : nullptr;
    if (isOneOf(rig->Type, blockers) && !(opponentRig && isOneOf(opponentRig->Type, blockers))) counter = false;

    if (jump || counter) {
      bool useCounter = counter;
      if (jump && counter) {
        const bool shield = rig->Type == EnumClass::WeaponShield || rig->Type == EnumClass::Paladin;
        useCounter = AIRoll() <= (shield ? 0.25f : 0.5f);
      }
      npc->GotHitsCounterForAI = 0;
      npc->SetTransition(useCounter ? Transition::CounterGotHitWithCounterAttack
                                    : Transition::CounterGotHitWithJumpAttack);
      return true;
    }
    if (npc->MyDifficulty == AIDifficulty::Hard || npc->MyDifficulty == AIDifficulty::VeryHard) {
      // The rolls are tried again on up to ten further frames.
      if (++reactToCounterCounter > 10) {
        reactToCounterCounter = 0;
        npc->GotHitsCounterForAI = 0;
      }
    } else {
      npc->GotHitsCounterForAI = 0;
    }
  }

  // A ranged fighter backs off from an opponent closing in, sampling the
  // distance every 26 frames.
  ++reactToMoveCounter;
  if (reactToMoveCounter < 26) return false;
  if (!npc->IsRangedCharacter() || rig->IsWhileJump || rig->IsLying() || !player) return false;
  const StateID current = npc->FSMController ? npc->FSMController->CurrentStateID() : StateID::NullStateID;
  if (current == StateID::ChaseAttacking || current == StateID::RunAwayJumping) return false;
  const float distance = std::fabs(npc->X() - player->X());
  if (distance < previousDist && AIRoll() <= ai.ChanceToRunIfOpponentGettingCloser) {
    npc->SetTransition(AIRoll() <= 0.9f ? Transition::DecisionChaseAttacking : Transition::DecisionRunAwayJumping);
    return true;
  }
  previousDist = distance;
  reactToMoveCounter = 0;
  return false;
}

bool FSMState::BaseAct(CharacterBase* player, CharacterBase* npc) {
  if (!player || !npc || !player->GoIntoScreen) return false;
  // The opponent walks in: make room for it and do nothing else.
  if (player->X() > npc->X() && npc->X() > -300) {
    npc->ButtonLeft();
  } else if (player->X() < npc->X() && npc->X() < 300) {
    npc->ButtonRight();
  } else if (SkeletonController* rig = npc->Skeleton.Get(); rig && rig->CurrentAnimation != EnumSkeletonAnimation::Idle) {
    rig->Idle();
  }
  return true;
}

bool FSMState::IsJumpAvailable(CharacterBase* /*player*/, CharacterBase* npc) const {
  return npc && npc->AIValues && npc->EnemyJumpTimer < npc->AIValues->JumpTimeDelays;
}

}  // namespace Quenthal
