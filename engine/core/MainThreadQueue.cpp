/*
 * Swaps the posted callbacks out under the lock and runs them after releasing it, so a callback
 * may itself call Post without deadlocking.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guarded.h"

namespace Engine {

size_t MainThreadQueue::Pump() {
  if (!posted_.load(std::memory_order_acquire)) return 0;
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
    posted_.store(false, std::memory_order_relaxed);
  }
  size_t ran = 0;
  for (auto& work : running_) {
    if (work) Guarded("main-thread callback", work);
    ++ran;
  }
  running_.clear();
  return ran;
}

}  // namespace Engine
