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
  std::lock_guard lock(lockObject_);
  while (!actionQueue_.empty()) {
    Action action = std::move(actionQueue_.front());
    actionQueue_.pop_front();
    count_.fetch_sub(1, std::memory_order_release);
    if (action) action();
    else ::Orvandel::Log::Error("error : callback is null");
  }
}

}  // namespace TarvoskCloud
