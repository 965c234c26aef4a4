#pragma once
// The final state of a dead fighter's machine. It does nothing; the fighter's
// SetTransition ignores every transition while the machine is here.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMDieState final : public FSMState {
 public:
  FSMDieState() : FSMState(StateID::DieSelf) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
