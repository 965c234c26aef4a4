#include "combat/ai/decisions/FSMDecidingState.h"

#include <memory>
#include <vector>

#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/ai/AIProbabilities.h"
#include "combat/ai/AIRoll.h"
#include "combat/ai/AISkills.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/CurrentFight.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/Handle.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// How far a charge toward the faced edge must have room to run in sumo.
constexpr float kSumoChargeRoom = 450;

}  // namespace

void FSMDecidingState::DoBeforeEntering() {
  isDeicisionMade = false;
  ++visit_;
}

void FSMDecidingState::Act(CharacterBase* player, CharacterBase* npc) { BaseAct(player, npc); }

bool FSMDecidingState::ClaimDecision(CharacterBase* player, CharacterBase* npc) {
  const SkeletonController* rig = npc->Skeleton.Get();
  if (rig && rig->IsWhileHit) return false;
  if (BaseReasonReached(player, npc)) return false;
  if (isDeicisionMade) return false;
  isDeicisionMade = true;
  return true;
}

void FSMDecidingState::FireAfter(CharacterBase* npc, Transition transition, float seconds) {
  if (seconds <= 0) {
    npc->SetTransition(transition);
    return;
  }
  if (SkeletonController* rig = npc->Skeleton.Get()) rig->Idle(false);
  // The machine may be rebuilt or the fighter gone by the time the wait ends.
  std::weak_ptr<FSMSystem> machine = npc->FSMController;
  Engine::Handle<CharacterBase> fighter(npc);
  const unsigned visit = visit_;
  const FSMDecidingState* self = this;
  VARNUtils::WaitForSecondsGlobal(npc, seconds, [machine, fighter, visit, self, transition] {
    const std::shared_ptr<FSMSystem> live = machine.lock();
    CharacterBase* owner = fighter.Get();
    if (!live || !owner || owner->FSMController != live) return;
    // The state object lives while its machine does; read it only once it
    // is known to be this one.
    if (live->CurrentStateID() != StateID::MakeDecision || live->CurrentState() != self) return;
    if (self->visit_ != visit) return;
    owner->SetTransition(transition);
  });
}

bool FSMDecidingState::SelectOffensiveSkill(CharacterBase* npc, bool sumoRules) {
  const AIProbabilities* values = npc->AIValues.get();
  if (!values || values->SkillsTimeDelay > 0 || values->BetweenSkillsDelay > 0) return false;
  const SkeletonController* rig = npc->Skeleton.Get();
  const bool sumo = sumoRules && CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo);

  std::vector<EnumSkillType> candidates;
  if (AIRoll() <= values->ChanceToUseOffensiveSkill)
    candidates = ReadySkills(*npc, &GameUtils::IsOffensiveSkill, [sumo](EnumSkillType type) {
      // In Sumo the power field is a rare choice.
      return !(sumo && type == EnumSkillType::PowerField && AIRoll() > 0.1f);
    });
  if (candidates.empty()) return false;

  npc->SkillToUse = candidates[SharedManager::RandomInt(0, static_cast<int32_t>(candidates.size()))];
  if (sumo && npc->SkillToUse == EnumSkillType::Charge) {
    const float room = rig->IsFlipped ? npc->X() - npc->LeftMaxPosition() : npc->RightMaxPosition() - npc->X();
    if (room < kSumoChargeRoom) return false;
  }
  return true;
}

}  // namespace Quenthal
