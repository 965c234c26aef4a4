#pragma once
// Running away from the opponent: on foot for a drawn time (or the time an
// opponent's field or whirlwind lasts), or in a burst of jumps with shots
// or second jumps, the direction chosen once, away from the opponent unless
// the wall behind is too near.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMRunAwayState final : public FSMState {
 public:
  FSMRunAwayState() : FSMState(StateID::RunAway) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;
  // The opponent's field and whirlwind skills set how long the run lasts.
  void SetRunTimer(float time) { runTimer = time; }

 private:
  bool isRunFinished = false;
  float runTimer = 0;
};

class FSMRunAwayJumpingState final : public FSMState {
 public:
  FSMRunAwayJumpingState() : FSMState(StateID::RunAwayJumping) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  // Chooses the direction while turns are left, then runs in it.
  void RunInChosenDirection(CharacterBase& player, CharacterBase& npc);
  // Starts a jump once the last one has landed and plans its second
  // action; counts that action down while the controls allow.
  void JumpAndFollowUp(CharacterBase& npc);

  bool isRunFinished = false;
  float runTimer = 0;
  // Far enough from the opponent to stop, and the least room behind the npc
  // to run that way.
  float enoughDistance = 400;
  int numberOfChangedDirections = 0;
  int maxNumberOfChangingDirections = 1;
  float currentDirection = 0;
  float currentDistance = 0;
  bool isJumpPerformed = false;
  // The second action of a jump is a shot rather than a second jump.
  bool tryShoot = false;
  bool isSecondJumpPerformed = false;
  float timeToSecondJumpOrShoot = 0;
};

}  // namespace Quenthal
