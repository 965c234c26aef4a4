#pragma once
// Attacks from the air: a jump, a double jump, a jump back and a mage's jump forward.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMJumpAttackState final : public FSMState {
 public:
  FSMJumpAttackState() : FSMState(StateID::JumpAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMDoubleJumpAttackState final : public FSMState {
 public:
  FSMDoubleJumpAttackState() : FSMState(StateID::DoubleJumpAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMJumpBackAttackState final : public FSMState {
 public:
  FSMJumpBackAttackState() : FSMState(StateID::JumpBackAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMJumpForwardAttackState final : public FSMState {
 public:
  FSMJumpForwardAttackState() : FSMState(StateID::JumpForwardAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
