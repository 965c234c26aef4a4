#pragma once
// Blows on the ground: one, two or three of the basic chain, stepping as the
// blows go, and the short step of a counter-attack, which lets go of a
// block raised while stepping back.

#include "combat/ai/FSMState.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class FSMAttackState final : public FSMState {
 public:
  FSMAttackState() : FSMState(StateID::BasicAttack) {}
  void DoBeforeEntering() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isAttackPerformed = false;
};

// The double and the triple attack press attack until the rig's chain has
// reached their last blow; they differ only in that blow.
class FSMChainAttackState : public FSMState {
 public:
  void DoBeforeEntering() override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 protected:
  FSMChainAttackState(StateID id, bool lastBlowIsChainEnd) : FSMState(id), lastBlowIsChainEnd(lastBlowIsChainEnd) {}
  // The chain has reached its last blow.
  bool IsChainDone(const CharacterBase& npc) const;

  bool isAttackPerformed = false;
  // Walk left (true) or right against a melee opponent.
  bool direction = true;

 private:
  void Step(CharacterBase& player, CharacterBase& npc);

  // The triple's last blow ends the chain; the double's is its second.
  bool lastBlowIsChainEnd;
  // A blow was pressed this visit: only then does the chain's step mean
  // this state's own blows.
  bool isChainStarted = false;
};

class FSMDoubleAttackState final : public FSMChainAttackState {
 public:
  FSMDoubleAttackState() : FSMChainAttackState(StateID::DoubleAttack, false) {}
  void Reason(CharacterBase* player, CharacterBase* npc) override;
};

class FSMTripleAttackState final : public FSMChainAttackState {
 public:
  FSMTripleAttackState() : FSMChainAttackState(StateID::TripleAttack, true) {}
  void Reason(CharacterBase* player, CharacterBase* npc) override;
};

class FSMCounterAttackState final : public FSMState {
 public:
  FSMCounterAttackState() : FSMState(StateID::CounterAttack) {}
  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void Reason(CharacterBase* player, CharacterBase* npc) override;
  void Act(CharacterBase* player, CharacterBase* npc) override;

 private:
  bool isTimePassed = false;
  float minChasingTime = 0.25f;
  float maxChasingTime = 0.75f;
  float timer = 0;
  // The fighter whose block the leave hook releases.
  Engine::Handle<CharacterBase> thisNpc;
};

}  // namespace Quenthal
