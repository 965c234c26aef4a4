#pragma once
// Closing in on the opponent: on foot, while attacking, or in jumps.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMChasePlayerState final : public FSMState {
 public:
  FSMChasePlayerState() : FSMState(StateID::ChasePlayer) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMChaseAttackingState final : public FSMState {
 public:
  FSMChaseAttackingState() : FSMState(StateID::ChaseAttacking) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMChaseJumpOrDoubleState final : public FSMState {
 public:
  FSMChaseJumpOrDoubleState() : FSMState(StateID::ChaseJump) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
