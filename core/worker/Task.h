#pragma once
// A unit of work for the Worker. Execute starts it (and marks it running);
// the task calls Success or Fail when its work ends.

#include <cstdint>
#include <memory>

namespace Orvandel::Worker {

class Task {
 public:
  enum class State : int32_t { Idle = 0, Running = 1, Succeded = 2, Failed = 3, Aborted = 4 };

  virtual ~Task() = default;

  State CurrentState() const { return currentState_; }
  void SetCurrentState(State state) { currentState_ = state; }
  bool IsFinished() const {
    return currentState_ == State::Succeded || currentState_ == State::Failed || currentState_ == State::Aborted;
  }
  void Success() { currentState_ = State::Succeded; }
  void Fail() { currentState_ = State::Failed; }

  virtual void Execute() { currentState_ = State::Running; }
  virtual void Abort() { currentState_ = State::Aborted; }
  virtual bool IsValidTask() { return true; }
  // True when this task, queued after `task`, undoes it.
  virtual bool WouldCancel(const Task& task) const = 0;
  // True when both tasks do the same thing.
  virtual bool IsTheSameAs(const Task& task) const = 0;

 private:
  State currentState_ = State::Idle;
};

}  // namespace Orvandel::Worker
