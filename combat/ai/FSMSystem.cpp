/*
 * Owns a fighter's states and moves between them. The current state's table gives a target id, the
 * id is looked up among the owned states, and the leave and enter hooks run around the switch. The
 * current id and the current object are stored separately, and some operations here change only
 * one of them.
 */
#include "combat/ai/FSMSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace Quenthal {

void FSMSystem::AddState(std::unique_ptr<FSMState> s) {
  if (!s) {
    ::Engine::Debug::LogError("FSM ERROR: Null reference is not allowed");
    return;
  }
  if (states.empty()) {
    states.push_back(std::move(s));
    // The raw pointer stays valid as the vector grows, because the states live on the heap behind
    // unique_ptr.
    currentState = states.back().get();
    currentStateID = currentState->ID();
    return;
  }
  for (const auto& existing : states)
    if (existing->ID() == s->ID()) {
      ::Engine::Debug::LogError(fmt::format("FSM ERROR: Impossible to add state {} because state has already been added",
                                            EnumName(s->ID())));
      return;
    }
  states.push_back(std::move(s));
}

void FSMSystem::DeleteState(StateID id) {
  if (id == StateID::NullStateID) {
    ::Engine::Debug::LogError("FSM ERROR: NullStateID is not allowed for a real state");
    return;
  }
  const auto it = std::find_if(states.begin(), states.end(), [id](const auto& s) { return s->ID() == id; });
  if (it == states.end()) {
    ::Engine::Debug::LogError(
        fmt::format("FSM ERROR: Impossible to delete state {}. It was not on the list of states", EnumName(id)));
    return;
  }
  // The machine never points at a state it no longer owns.
  if (it->get() == currentState) currentState = nullptr;
  // Destroys the state. After the current one is deleted, currentStateID keeps its old value and
  // PerformTransition returns early for want of a current object.
  states.erase(it);
}

// Takes no ownership, so the object must outlive its use here. Later transitions read its table,
// while PreviousStateID still comes from the unchanged id.
void FSMSystem::ForceSetCurrentState(FSMState* state) { currentState = state; }

void FSMSystem::PerformTransition(Transition trans) {
  if (!isActive) return;
  if (trans == Transition::NullTransition) {
    ::Engine::Debug::LogError("FSM ERROR: NullTransition is not allowed for a real transition");
    return;
  }
  if (!currentState) return;
  StateID id = currentState->GetOutputState(trans);
  if (id == StateID::NullStateID) {
    ::Engine::Debug::LogError(fmt::format("FSM ERROR: State {} does not have a target state  for transition {}",
                                          EnumName(currentStateID), EnumName(trans)));
    return;
  }
  const auto find = [this](StateID wanted) -> FSMState* {
    for (const auto& s : states)
      if (s->ID() == wanted) return s.get();
    return nullptr;
  };
  FSMState* next = find(id);
  if (!next) {
    // If the machine is already in MakeDecision, the redirect leaves and re-enters that same
    // state, running both hooks.
    if (!redirectMissingTarget(trans, id)) return;
    id = StateID::MakeDecision;
    next = find(id);
  }
  // BasicAttack to MakeDecision to CounterAttack leaves BasicAttack here throughout. Both ids are
  // set before the hooks, so the leave hook already sees the new current id.
  if (currentStateID != StateID::MakeDecision) PreviousStateID = currentStateID;
  currentStateID = id;
  currentState->DoBeforeLeaving();
  currentState = next;
  currentState->DoBeforeEntering();
}

bool FSMSystem::redirectMissingTarget(Transition trans, StateID target) {
  const bool hasDecision =
      std::any_of(states.begin(), states.end(), [](const auto& s) { return s->ID() == StateID::MakeDecision; });
  const int owner = OwnerClass ? static_cast<int>(*OwnerClass) : -1;
  // The set is shared by all machines, and emplace reports true only for a new pair; machines
  // without a class share the key -1.
  if (loggedMissingTargets.emplace(owner, trans).second) {
    const std::string who = OwnerClass ? std::string(EnumName(*OwnerClass)) : std::string("A machine");
    if (hasDecision)
      ::Engine::Debug::LogError(fmt::format("FSM ERROR: {} has no state {} for transition {}; going to MakeDecision",
                                            who, EnumName(target), EnumName(trans)));
    else
      ::Engine::Debug::LogError(fmt::format("FSM ERROR: {} has no state {} for transition {} and no MakeDecision; "
                                            "the transition is ignored",
                                            who, EnumName(target), EnumName(trans)));
  }
  return hasDecision;
}

}  // namespace Quenthal
