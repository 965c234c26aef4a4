#pragma once
// What the jumping states hold alike (the chase in a jump, the jump attacks,
// the jumps over): the direction taken on their first frame, the run up to
// the opponent, and a jump with a second one once its timer runs out. The
// steps are inline: they run every frame of a fight.

#include "combat/ai/FSMState.h"
#include "combat/ai/actions/ActionMoves.h"

namespace Quenthal {

class FSMJumpingState : public FSMState {
 protected:
  explicit FSMJumpingState(StateID id) : FSMState(id) {}

  // Everything but the held direction, for the state's next run.
  void ResetJumping() {
    isPlayerReached = isJumpPerformed = isSecondJumpPerformed = isProperDirectionSet = false;
    timeToSecondJump = 0;
  }

  // Faces the opponent and holds the way to it (`sign` -1: the way from
  // it), on the state's first frame only.
  void HoldDirection(CharacterBase& npc, const CharacterBase& opponent, float sign = 1) {
    if (isProperDirectionSet) return;
    direction = sign * ActionMoves::FaceOpponent(npc, opponent);
    isProperDirectionSet = true;
  }

  // Runs at the opponent, following the rig's facing, until `nearEnough()`
  // first holds; from then on runs on in the held direction, through or past
  // it. False while still running up.
  template <class NearEnough>
  bool RunUpThenOn(CharacterBase& npc, const CharacterBase& opponent, NearEnough&& nearEnough) {
    if (!isPlayerReached && !nearEnough()) {
      ActionMoves::RunAt(npc, opponent);
      direction = ActionMoves::DirectionFromFacing(npc);
      return false;
    }
    isPlayerReached = true;
    ActionMoves::RunInDirection(npc, direction);
    return true;
  }

  // The first jump (a refused one counts as made) and, when `wantsSecond()`
  // says so then, a second one 0.25 to 0.5 s later; else none.
  template <class WantsSecond>
  void JumpFirst(CharacterBase& npc, WantsSecond&& wantsSecond) {
    ActionMoves::Jump(npc);
    isJumpPerformed = true;
    PlanSecondJump(wantsSecond());
  }

  // The second jump, the frame its timer runs out; true on that frame.
  bool SecondJumpWhenDue(CharacterBase& npc) {
    if (isSecondJumpPerformed || !ActionMoves::RunsOut(timeToSecondJump)) return false;
    ActionMoves::Jump(npc);
    isSecondJumpPerformed = true;
    return true;
  }

  bool isPlayerReached = false;
  bool isJumpPerformed = false;
  bool isSecondJumpPerformed = false;
  bool isProperDirectionSet = false;
  float direction = 1;
  float timeToSecondJump = 0;

 private:
  void PlanSecondJump(bool wanted);
};

}  // namespace Quenthal
