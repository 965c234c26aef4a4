#include "combat/ai/FSMState.h"

namespace Quenthal {

// Debt: the least tables and no shared reactions; their owner makes them
// whole.
void FSMState::AddTransition(Transition trans, StateID id) { map.emplace(trans, id); }

void FSMState::DeleteTransition(Transition trans) { map.erase(trans); }

StateID FSMState::GetOutputState(Transition trans) const {
  const auto it = map.find(trans);
  return it == map.end() ? StateID::NullStateID : it->second;
}

bool FSMState::BaseReasonReached(CharacterBase*, CharacterBase*) { return false; }

bool FSMState::BaseAct(CharacterBase*, CharacterBase*) { return false; }

bool FSMState::IsJumpAvailable(CharacterBase*, CharacterBase*) const { return false; }

}  // namespace Quenthal
