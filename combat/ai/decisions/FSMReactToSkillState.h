#pragma once
// The answer to the opponent's ranged skills (the glacial cube, the spinning
// axe, the zombie fall): by class, a jump-back attack, a skill of its own or
// a chase jump, decided once per visit. Main thread.

#include "combat/ai/decisions/FSMDecidingState.h"

namespace Quenthal {

class FSMReactToSkillState final : public FSMDecidingState {
 public:
  FSMReactToSkillState() : FSMDecidingState(StateID::ReactToSkill) {}
  void Reason(CharacterBase* player, CharacterBase* npc) override;
};

}  // namespace Quenthal
