#pragma once
// Attacks from the air: a jump at the opponent, a double jump at it (or,
// pinned near an edge, a double jump over it instead), a jump back away
// from it (a mage facing an archer jumps at it instead) and a mage's jump
// forward into fireball range, each striking once on the way.

#include "combat/ai/FSMState.h"

namespace Quenthal {

class FSMJumpAttackState final : public FSMState {
 public:
  FSMJumpAttackState() : FSMState(StateID::JumpAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isPlayerReached = false;
  bool isJumpPerformed = false;
  bool isProperDirectionSet = false;
  bool isAttackPerformed = false;
  float direction = 1;
};

class FSMDoubleJumpAttackState final : public FSMState {
 public:
  FSMDoubleJumpAttackState() : FSMState(StateID::DoubleJumpAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  // The npc's back is near the edge behind it.
  bool IsBackNearEdge(const CharacterBase& player, const CharacterBase& npc) const;
  // The jumps and the blow once the opponent is near enough.
  void JumpsAndBlow(CharacterBase& player, CharacterBase& npc);

  bool isPlayerReached = false;
  bool isJumpPerformed = false;
  bool isSecondJumpPerformed = false;
  bool isProperDirectionSet = false;
  bool isAttackPerformed = false;
  float direction = 1;
  float timeToSecondJump = 0;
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

class FSMJumpBackAttackState final : public FSMState {
 public:
  FSMJumpBackAttackState() : FSMState(StateID::JumpBackAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isJumpPerformed = false;
  bool isSecondJumpPerformed = false;
  bool isProperDirectionSet = false;
  bool isAttackPerformed = false;
  // Points away from the opponent.
  float direction = 1;
  float timeToSecondJump = 0;
  float timeToAttack = 0;
  bool skipSecondJump = false;
};

class FSMJumpForwardAttackState final : public FSMState {
 public:
  FSMJumpForwardAttackState() : FSMState(StateID::JumpForwardAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isJumpPerformed = false;
  bool isProperDirectionSet = false;
  bool isAttackPerformed = false;
  // Points away from the opponent; the mage presses against it.
  float direction = 1;
  float timeToAttack = 0;
  // Within fireball range (widened by distanceHelper as time passes).
  bool isCloseEnough = false;
  float distanceHelper = 0;
};

}  // namespace Quenthal
