#pragma once
// Jumping over the opponent, once or twice.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMJumpOverState final : public FSMState {
 public:
  FSMJumpOverState() : FSMState(StateID::JumpOver) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMDoubleJumpOverState final : public FSMState {
 public:
  FSMDoubleJumpOverState() : FSMState(StateID::DoubleJumpOver) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
