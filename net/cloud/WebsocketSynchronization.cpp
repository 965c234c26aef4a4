#include "net/cloud/WebsocketSynchronization.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace TarvoskCloud {

WebsocketSynchronization& WebsocketSynchronization::Instance() {
  return *::Engine::GameObject::SurvivingComponent<WebsocketSynchronization>("WebsocketSynchronization");
}

void WebsocketSynchronization::Queue(Action action) {
  std::lock_guard lock(lockObject_);
  actionQueue_.push_back(std::move(action));
  count_.fetch_add(1, std::memory_order_release);
}

void WebsocketSynchronization::ClearQueue() {
  std::lock_guard lock(lockObject_);
  actionQueue_.clear();
  count_.store(0, std::memory_order_release);
}

void WebsocketSynchronization::Drain() {
  if (count_.load(std::memory_order_acquire) == 0) return;
  for (;;) {
    Action action;
    {
      std::lock_guard lock(lockObject_);
      if (actionQueue_.empty()) return;
      action = std::move(actionQueue_.front());
      actionQueue_.pop_front();
      count_.fetch_sub(1, std::memory_order_release);
    }
    // Run outside the lock: an action that ends the socket joins its worker
    // thread, which may be waiting to queue the next event.
    if (action) action();
    else ::Orvandel::Log::Error("error : callback is null");
  }
}

}  // namespace TarvoskCloud
