#pragma once
// The answer to the opponent's ranged skills.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMReactToSkillState final : public FSMState {
 public:
  FSMReactToSkillState() : FSMState(StateID::ReactToSkill) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
