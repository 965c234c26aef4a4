#pragma once
// The idle state: the fighter stands for a short drawn time.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMIdleState final : public FSMState {
 public:
  FSMIdleState() : FSMState(StateID::Idle) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
