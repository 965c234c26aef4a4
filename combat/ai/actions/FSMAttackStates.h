#pragma once
// Blows on the ground: one, two or three of the chain, and the step of a counter-attack.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMAttackState final : public FSMState {
 public:
  FSMAttackState() : FSMState(StateID::BasicAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMDoubleAttackState final : public FSMState {
 public:
  FSMDoubleAttackState() : FSMState(StateID::DoubleAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMTripleAttackState final : public FSMState {
 public:
  FSMTripleAttackState() : FSMState(StateID::TripleAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

class FSMCounterAttackState final : public FSMState {
 public:
  FSMCounterAttackState() : FSMState(StateID::CounterAttack) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
