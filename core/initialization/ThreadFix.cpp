/*
 * Queues callbacks from any thread under a mutex and runs them in order on the next Update.
 */
#include "core/initialization/ThreadFix.h"

#include "core/logging/Log.h"

namespace Orvandel::HttpRemoteConfig {

void ThreadFix::AddUpdated(std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  updated_.push_back(std::move(callback));
}

void ThreadFix::RemoveUpdated() {
  std::lock_guard lock(mutex_);
  updated_.clear();
}

void ThreadFix::Update() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets callbacks run without the lock, so one may call AddUpdated; its addition waits
    // for the following Update.
    due.swap(updated_);
  }
  for (auto& callback : due) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("Main-thread callback failed: ") + e.what());
    }
  }
}

}  // namespace Orvandel::HttpRemoteConfig
