#pragma once
// A computer-controlled fighter's state machine: the states it holds, at
// most one per StateID, and the current one. Transitions follow the current
// state's table; misuse is logged to the engine's error log and otherwise
// ignored.
// Main thread.

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/ai/FSMState.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class FSMSystem {
 public:
  FSMSystem() = default;
  FSMSystem(const FSMSystem&) = delete;
  FSMSystem& operator=(const FSMSystem&) = delete;

  // The first state added becomes the current one, without its entry hook.
  void AddState(std::unique_ptr<FSMState> s);
  void DeleteState(StateID id);
  // Replaces the current state object only: the id and hooks are untouched.
  void ForceSetCurrentState(FSMState* state);
  void PerformTransition(Transition trans);

  StateID CurrentStateID() const { return currentStateID; }
  FSMState* CurrentState() const { return currentState; }
  const std::vector<std::unique_ptr<FSMState>>& States() const { return states; }

  // An inactive machine ignores every transition.
  bool isActive = true;
  // The state this machine's last transition left (leaving MakeDecision
  // never overwrites it); what the decision states read. Kept per machine:
  // an enemy and the auto-battle hero must not read each other's.
  StateID PreviousStateID = StateID::NullStateID;
  // The class whose graph the machine holds, named in the log of a target
  // it lacks; set when the fighter builds it.
  std::optional<EnumClass> OwnerClass;

 private:
  std::vector<std::unique_ptr<FSMState>> states;
  StateID currentStateID = StateID::NullStateID;
  FSMState* currentState = nullptr;

  // A transition whose target this machine does not hold goes to
  // MakeDecision, so a fighter that has already decided never stands still
  // waiting to be hit. Logged once per class and transition.
  bool redirectMissingTarget(Transition trans, StateID target);
  static inline std::set<std::pair<int, Transition>> loggedMissingTargets;
  static inline ::Engine::RunWide runWide_{loggedMissingTargets};
};

}  // namespace Quenthal
