#pragma once
// One state of a computer opponent's machine. Each frame the machine asks
// the current state to Reason (it may fire a transition through the
// fighter's SetTransition) and, if it stayed, to Act by pressing the
// fighter's own input operations, so the computer plays by the rules a
// human plays by.
//
// Every state's Reason starts with BaseReasonReached and every Act with
// BaseAct: the reactions all states share (dying, being hit, the survival
// walk-in, a ranged fighter being approached, making room while the
// opponent walks in). A true result ends that call.
//
// `player` is the opponent, `npc` the fighter the machine drives.
// Main thread.

#include <map>

#include "combat/ai/FSMIds.h"

namespace Quenthal {

class CharacterBase;

class FSMState {
 public:
  virtual ~FSMState() = default;
  FSMState(const FSMState&) = delete;
  FSMState& operator=(const FSMState&) = delete;

  StateID ID() const { return stateID; }

  // The state's transition table. Misuse is logged and ignored.
  void AddTransition(Transition trans, StateID id);
  void DeleteTransition(Transition trans);
  // The state a transition leads to; NullStateID where the table has none.
  StateID GetOutputState(Transition trans) const;

  // Hooks, run by the machine around a transition.
  virtual void DoBeforeEntering() {}
  virtual void DoBeforeLeaving() {}
  virtual void Reason(CharacterBase* player, CharacterBase* npc) = 0;
  virtual void Act(CharacterBase* player, CharacterBase* npc) = 0;

  // The shared starts of Reason and Act; true ends the call.
  bool BaseReasonReached(CharacterBase* player, CharacterBase* npc);
  bool BaseAct(CharacterBase* player, CharacterBase* npc);
  // The jump budget allows a planned jump.
  bool IsJumpAvailable(CharacterBase* player, CharacterBase* npc) const;

 protected:
  explicit FSMState(StateID id) : stateID(id) {}

  std::map<Transition, StateID> map;
  StateID stateID;

  // Bookkeeping of the shared reactions; kept for the life of the state
  // object, across visits.
  bool isGotAnyHit = false;
  float previousDist = 0;
  int reactToMoveCounter = 0;
  int reactToCounterCounter = 0;
};

}  // namespace Quenthal
