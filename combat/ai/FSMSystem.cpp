#include "combat/ai/FSMSystem.h"

namespace Quenthal {

StateID FSMState::GetOutputState(Transition transition) const {
  const auto it = map_.find(transition);
  return it == map_.end() ? StateID::NullStateID : it->second;
}

void FSMSystem::AddState(std::unique_ptr<FSMState> state) {
  if (!state) return;
  for (const auto& s : states_)
    if (s->ID() == state->ID()) return;
  states_.push_back(std::move(state));
  if (!current_) current_ = states_.back().get();
}

void FSMSystem::PerformTransition(Transition transition) {
  if (!current_) return;
  const StateID next = current_->GetOutputState(transition);
  if (next == StateID::NullStateID) return;
  for (const auto& s : states_)
    if (s->ID() == next) current_ = s.get();
}

void FSMSystem::Step(CharacterBase* self, CharacterBase* opponent) {
  if (!current_) return;
  FSMState* before = current_;
  before->Reason(self, opponent);
  if (current_ == before) current_->Act(self, opponent);
}

}  // namespace Quenthal
