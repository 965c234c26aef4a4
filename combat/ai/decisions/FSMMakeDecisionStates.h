#pragma once
// Choosing the next action from what the fighter did last: one state for the
// melee classes, one for the archer and the mage (a fighter has one of them).
// Main thread.

#include "combat/ai/decisions/FSMDecidingState.h"

namespace Quenthal {

class FSMMakeDecisionState final : public FSMDecidingState {
 public:
  FSMMakeDecisionState() : FSMDecidingState(StateID::MakeDecision) {}
  void Reason(CharacterBase* player, CharacterBase* npc) override;

 private:
  void thinkAboutAttacking(CharacterBase* player, CharacterBase* npc);
  void chooseJumpOver(CharacterBase* npc);
  void chooseChase(CharacterBase* npc, float delay);
  void chooseAttack(CharacterBase* player, CharacterBase* npc);
};

class FSMMakeDecisionRangedState final : public FSMDecidingState {
 public:
  FSMMakeDecisionRangedState() : FSMDecidingState(StateID::MakeDecision) {}
  void Reason(CharacterBase* player, CharacterBase* npc) override;

 private:
  void chooseRangedAttack(CharacterBase* player, CharacterBase* npc, float delay);
};

}  // namespace Quenthal
