#include "engine/core/MainThreadQueue.h"

#include "engine/core/Debug.h"

namespace Engine {

size_t MainThreadQueue::Pump() {
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
  }
  size_t ran = 0;
  for (auto& work : running_) {
    try {
      if (work) work();
    } catch (...) {
      Debug::LogException(std::current_exception(), "main-thread callback");
    }
    ++ran;
  }
  running_.clear();
  return ran;
}

}  // namespace Engine
