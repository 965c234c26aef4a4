#include "net/cloud/WebsocketSynchronization.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"

namespace TarvoskCloud {

WebsocketSynchronization& WebsocketSynchronization::Instance() {
  return *::Engine::GameObject::SurvivingComponent<WebsocketSynchronization>("WebsocketSynchronization");
}

void WebsocketSynchronization::Queue(Action action) {
  std::lock_guard lock(lockObject_);
  // Queued by an action of the running pass: it runs in that pass.
  actionQueue_.push_back({std::move(action), draining_ && std::this_thread::get_id() == drainer_});
  count_.fetch_add(1, std::memory_order_release);
}

void WebsocketSynchronization::ClearQueue() {
  std::lock_guard lock(lockObject_);
  actionQueue_.clear();
  count_.store(0, std::memory_order_release);
  passLeft_ = 0;
  draining_ = false;
}

void WebsocketSynchronization::Drain() {
  if (count_.load(std::memory_order_acquire) == 0) return;
  {
    // The pass runs what waits now; a worker that keeps queueing meanwhile
    // waits for the next frame, so a flood cannot hold the frame.
    std::lock_guard lock(lockObject_);
    passLeft_ = actionQueue_.size();
    draining_ = true;
    drainer_ = std::this_thread::get_id();
  }
  for (;;) {
    Action action;
    {
      std::lock_guard lock(lockObject_);
      // What waited at the start lies in front; after it, only what this
      // pass queued, skipping what a worker queued meanwhile.
      auto next = actionQueue_.begin();
      if (passLeft_ > 0) --passLeft_;
      else next = std::find_if(next, actionQueue_.end(), [](const Entry& entry) { return entry.ofThisPass; });
      if (next == actionQueue_.end()) {
        passLeft_ = 0;
        draining_ = false;
        return;
      }
      action = std::move(next->action);
      actionQueue_.erase(next);
      count_.fetch_sub(1, std::memory_order_release);
    }
    // Run outside the lock: an action that ends the socket joins its worker
    // thread, which may be waiting to queue the next event.
    if (action) action();
    else ::Orvandel::Log::Error("error : callback is null");
  }
}

}  // namespace TarvoskCloud
