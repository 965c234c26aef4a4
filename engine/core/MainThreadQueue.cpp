#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guarded.h"

namespace Engine {

size_t MainThreadQueue::Pump() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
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
