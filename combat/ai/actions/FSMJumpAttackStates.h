#pragma once
// Attacks from the air: a jump at the opponent, a double jump at it (or,
// pinned near an edge, a double jump over it instead), a jump back away
// from it (a mage facing an archer jumps at it instead) and a mage's jump
// forward into fireball range, each striking once on the way.

#include "combat/ai/actions/FSMJumpingState.h"

namespace Quenthal {

class FSMJumpAttackState final : public FSMJumpingState {
 public:
  FSMJumpAttackState() : FSMJumpingState(StateID::JumpAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isAttackPerformed = false;
};

class FSMDoubleJumpAttackState final : public FSMJumpingState {
 public:
  FSMDoubleJumpAttackState() : FSMJumpingState(StateID::DoubleJumpAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  // The npc's back is near the edge behind it.
  bool IsBackNearEdge(const CharacterBase& player, const CharacterBase& npc) const;
  // The jumps and the blow once the opponent is near enough.
  void JumpsAndBlow(CharacterBase& player, CharacterBase& npc);

  bool isAttackPerformed = false;
  float timeToAttack = 0;
  // A mage strikes from its first jump, once higher than shortJumpHeight.
  bool performShortJumpAttack = false;
  float shortJumpHeight = 0.4f;
  // Room behind the npc below which it may jump over instead.
  float enoughDistance = 150;
  bool doubleJumpOverInstead_IfCloseToTheEdgeAndNoKnight = false;
  bool doubleJumpOverInstead_IfCloseToTheEdgeAndKnight = false;
  bool performJumpOverInstead = false;
};

// Its held direction points away from the opponent.
class FSMJumpBackAttackState final : public FSMJumpingState {
 public:
  FSMJumpBackAttackState() : FSMJumpingState(StateID::JumpBackAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isAttackPerformed = false;
  float timeToAttack = 0;
  bool skipSecondJump = false;
};

// Its held direction points away from the opponent; the mage presses
// against it.
class FSMJumpForwardAttackState final : public FSMJumpingState {
 public:
  FSMJumpForwardAttackState() : FSMJumpingState(StateID::JumpForwardAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isAttackPerformed = false;
  float timeToAttack = 0;
  // Within fireball range (widened by distanceHelper as time passes).
  bool isCloseEnough = false;
  float distanceHelper = 0;
};

}  // namespace Quenthal
