#pragma once
// The common ground of the states that decide what the fighter does next
// (the two decision states and the answer to the opponent's ranged skills):
// one decision per visit, standing still meanwhile, a decision that may wait
// a moment before it fires, and the choice of an offensive skill.
// Main thread.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMDecidingState : public FSMState {
 public:
  void DoBeforeEntering() override;
  // The fighter stands while it decides; only the shared start acts.
  void Act(CharacterBase* player, CharacterBase* npc) override;

 protected:
  explicit FSMDecidingState(StateID id) : FSMState(id) {}

  // The start every deciding Reason shares: false while hit, when a shared
  // reaction took the frame, or once this visit has decided; otherwise the
  // visit's one decision is claimed and true is returned.
  bool ClaimDecision(CharacterBase* player, CharacterBase* npc);

  // Fires now when seconds is not positive. Otherwise the rig goes idle and
  // the transition fires after that much game time, only if the machine is
  // still in this same visit of the state.
  void FireAfter(CharacterBase* npc, Transition transition, float seconds);

  // Picks an offensive skill into the npc's SkillToUse. sumoRules: the melee
  // decision's care in the sumo event (a power field only now and then, no
  // charge toward a near edge, which would push the fighter out itself).
  static bool SelectOffensiveSkill(CharacterBase* npc, bool sumoRules);

  static constexpr float hpPercentToRunAway = 0.1f;
  bool isDeicisionMade = false;

 private:
  // Counts the visits, so a wait started in an earlier visit stays quiet.
  unsigned visit_ = 0;
};

}  // namespace Quenthal
