/*
 * Edits and reads the table that maps a state's transitions to target states, which
 * FSMSystem::PerformTransition consults to find the next state.
 */
#include "combat/ai/FSMState.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace Quenthal {

void FSMState::AddTransition(Transition trans, StateID id) {
  if (trans == Transition::NullTransition) {
    ::Engine::Debug::LogError("FSMState ERROR: NullTransition is not allowed for a real transition");
    return;
  }
  // Refused so that NullStateID from GetOutputState can only mean that the table has no entry.
  if (id == StateID::NullStateID) {
    ::Engine::Debug::LogError("FSMState ERROR: NullStateID is not allowed for a real ID");
    return;
  }
  // The first target stays: a transition has to be deleted before it can lead elsewhere.
  if (map.count(trans)) {
    ::Engine::Debug::LogError(fmt::format("FSMState ERROR: State {} already has transition {}Impossible to assign to "
                                          "another state",
                                          EnumName(stateID), EnumName(trans)));
    return;
  }
  map.emplace(trans, id);
}

void FSMState::DeleteTransition(Transition trans) {
  if (trans == Transition::NullTransition) {
    ::Engine::Debug::LogError("FSMState ERROR: NullTransition is not allowed");
    return;
  }
  // erase returns how many entries it removed, so 0 falls through to the log.
  if (map.erase(trans)) return;
  ::Engine::Debug::LogError(fmt::format("FSMState ERROR: Transition {} passed to {} was not on the state's transition "
                                        "list",
                                        EnumName(trans), EnumName(stateID)));
}

StateID FSMState::GetOutputState(Transition trans) const {
  const auto it = map.find(trans);
  return it == map.end() ? StateID::NullStateID : it->second;
}

}  // namespace Quenthal
