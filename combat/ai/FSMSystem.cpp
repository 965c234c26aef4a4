#include "combat/ai/FSMSystem.h"

namespace Quenthal {

// Debt: the least machine; its owner makes it whole.
void FSMSystem::AddState(std::unique_ptr<FSMState> s) {
  if (!s) return;
  for (const auto& existing : states)
    if (existing->ID() == s->ID()) return;
  states.push_back(std::move(s));
  if (!currentState) {
    currentState = states.back().get();
    currentStateID = currentState->ID();
  }
}

void FSMSystem::DeleteState(StateID) {}

void FSMSystem::ForceSetCurrentState(FSMState* state) { currentState = state; }

void FSMSystem::PerformTransition(Transition trans) {
  if (!isActive || !currentState) return;
  const StateID id = currentState->GetOutputState(trans);
  if (id == StateID::NullStateID) return;
  if (currentStateID != StateID::MakeDecision) PreviousStateID = currentStateID;
  currentStateID = id;
  for (const auto& s : states)
    if (s->ID() == id) {
      currentState->DoBeforeLeaving();
      currentState = s.get();
      currentState->DoBeforeEntering();
      return;
    }
}

}  // namespace Quenthal
