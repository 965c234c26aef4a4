#pragma once
// Choosing the next action: one state for the melee classes, one for the archer and the mage.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMMakeDecisionState final : public FSMState {
 public:
  FSMMakeDecisionState() : FSMState(StateID::MakeDecision) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMMakeDecisionRangedState final : public FSMState {
 public:
  FSMMakeDecisionRangedState() : FSMState(StateID::MakeDecision) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
