#pragma once
// The idle state: the fighter stands for a drawn time of up to the tuning's
// MaxIdleTime, then asks for a new decision.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMIdleState final : public FSMState {
 public:
  FSMIdleState() : FSMState(StateID::Idle) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isIdlePerformed = false;
  float idleTimer = 0;
};

}  // namespace Quenthal
