#pragma once
// Using the skill the fighter's SkillToUse names, offensive or defensive.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMOffensiveSkill final : public FSMState {
 public:
  FSMOffensiveSkill() : FSMState(StateID::UseOffensiveSkill) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMDefensiveSkill final : public FSMState {
 public:
  FSMDefensiveSkill() : FSMState(StateID::UseDefensiveSkill) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
