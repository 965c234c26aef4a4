#pragma once
// Not a thread lock: a counter of pending asynchronous steps, with an event
// when it becomes busy (0 -> 1) and one when it becomes idle again (1 -> 0).
// Main thread only.

#include <cstdint>

#include "engine/core/Event.h"

namespace Orvandel {

class Semaphore {
 public:
  int32_t Value() const { return value_; }
  // Sets the count directly; raises nothing.
  void SetValue(int32_t value) { value_ = value; }
  bool IsLocked() const { return value_ != 0; }
  bool IsUnlocked() const { return value_ == 0; }

  void Raise();
  // Releasing an idle semaphore is reported through the exception policy and
  // leaves it at 0.
  void Release();

  Engine::Event<> Locked;
  Engine::Event<> Unlocked;

 private:
  int32_t value_ = 0;
};

}  // namespace Orvandel
