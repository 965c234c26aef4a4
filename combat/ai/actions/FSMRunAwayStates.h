#pragma once
// Running away from the opponent, on foot or in jumps.
// Debt: stand-ins that stand still; their owner makes them act.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMRunAwayState final : public FSMState {
 public:
  FSMRunAwayState() : FSMState(StateID::RunAway) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  // The opponent's field and whirlwind skills set how long the run lasts.
  void SetRunTimer(float /*time*/) {}
};

class FSMRunAwayJumpingState final : public FSMState {
 public:
  FSMRunAwayJumpingState() : FSMState(StateID::RunAwayJumping) {}
  void Reason(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
  void Act(CharacterBase* /*player*/, CharacterBase* /*npc*/) override {}
};

}  // namespace Quenthal
