#pragma once
// Jumping over the opponent, once or with a second jump: run at it, and
// from near enough (nearer for a faster fighter) jump and keep running
// through. The jump is skipped where landing behind the opponent makes no
// sense: for a melee fighter, an opponent with its back to its edge; in a
// Sumo ring, a jump toward the right from the ring's right half; anywhere,
// a jump toward the left from the arena's left half.

#include "combat/ai/actions/FSMJumpingState.h"

namespace Quenthal {

class FSMJumpOverBaseState : public FSMJumpingState {
 public:
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 protected:
  FSMJumpOverBaseState(StateID id, Transition finished, bool withSecondJump)
      : FSMJumpingState(id), finished(finished), withSecondJump(withSecondJump) {}

 private:
  bool IsJumpSkipped(const CharacterBase& player, const CharacterBase& npc) const;
  bool IsNearEnough(const CharacterBase& player, const CharacterBase& npc) const;

  Transition finished;
  bool withSecondJump;
};

class FSMJumpOverState final : public FSMJumpOverBaseState {
 public:
  FSMJumpOverState() : FSMJumpOverBaseState(StateID::JumpOver, Transition::JumpOverFinished, false) {}
};

class FSMDoubleJumpOverState final : public FSMJumpOverBaseState {
 public:
  FSMDoubleJumpOverState()
      : FSMJumpOverBaseState(StateID::DoubleJumpOver, Transition::DoubleJumpOverFinished, true) {}
};

}  // namespace Quenthal
