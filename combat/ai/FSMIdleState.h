#pragma once
// The state of a machine that does nothing: the fighter stands. Debt: the
// least idle state; it neither reasons nor acts.

#include "combat/ai/FSMSystem.h"

namespace Quenthal {

class FSMIdleState final : public FSMState {
 public:
  FSMIdleState() : FSMState(StateID::Idle) {}
};

}  // namespace Quenthal
