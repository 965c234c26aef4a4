#pragma once
// A computer-controlled fighter's state machine: the states it may be in,
// each with the transitions that lead out of it, and the current one. Each
// frame the current state first reasons (it may name a transition) and then
// acts by pressing the fighter's virtual buttons.
//
// Debt: the least machine. It knows the idle state only and never leaves
// it; the computer opponent's states and tuning replace it.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Quenthal {

class CharacterBase;

enum class Transition : int32_t { NullTransition = 0 };
enum class StateID : int32_t { NullStateID = 0, Idle = 1 };

class FSMState {
 public:
  virtual ~FSMState() = default;
  StateID ID() const { return stateID_; }
  void AddTransition(Transition transition, StateID id) { map_[transition] = id; }
  // The state a transition leads to; NullStateID where it leads nowhere.
  StateID GetOutputState(Transition transition) const;

  // Decides whether to leave; then, if it stayed, presses the buttons.
  virtual void Reason(CharacterBase* /*self*/, CharacterBase* /*opponent*/) {}
  virtual void Act(CharacterBase* /*self*/, CharacterBase* /*opponent*/) {}

 protected:
  explicit FSMState(StateID id) : stateID_(id) {}

 private:
  StateID stateID_;
  std::map<Transition, StateID> map_;
};

class FSMSystem {
 public:
  // The first state added becomes the current one; a second state of the
  // same id is refused.
  void AddState(std::unique_ptr<FSMState> state);
  FSMState* CurrentState() const { return current_; }
  StateID CurrentStateID() const { return current_ ? current_->ID() : StateID::NullStateID; }
  // Follows the current state's transition; one that leads nowhere is
  // ignored.
  void PerformTransition(Transition transition);
  // One frame of the current state.
  void Step(CharacterBase* self, CharacterBase* opponent);

 private:
  std::vector<std::unique_ptr<FSMState>> states_;
  FSMState* current_ = nullptr;
};

}  // namespace Quenthal
