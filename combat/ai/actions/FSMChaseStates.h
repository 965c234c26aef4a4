#pragma once
// Closing in on the opponent: on foot until in reach or out of time, while
// attacking (a ranged fighter usually backing off as it shoots), or in a
// jump with a possible second one.

#include "combat/ai/FSMState.h"
#include "combat/ai/actions/FSMJumpingState.h"

namespace Quenthal {

class FSMChasePlayerState final : public FSMState {
 public:
  FSMChasePlayerState() : FSMState(StateID::ChasePlayer) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isPlayerReached = false;
  float chasingTimer = 0;
};

class FSMChaseAttackingState final : public FSMState {
 public:
  FSMChaseAttackingState() : FSMState(StateID::ChaseAttacking) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  // Both timers fall by the frame time; the longer one ends the state.
  void CountDown();

  bool isPlayerReachedOrTimeFinished = false;
  float minChasingTime = 0;
  float maxChasingTime = 0;
  // A ranged fighter backs off while it shoots.
  bool isAway = false;
};

class FSMChaseJumpOrDoubleState final : public FSMJumpingState {
 public:
  FSMChaseJumpOrDoubleState() : FSMJumpingState(StateID::ChaseJump) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;
};

}  // namespace Quenthal
