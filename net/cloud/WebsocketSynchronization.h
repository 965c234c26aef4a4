#pragma once
// The queue through which the cloud socket's events reach the main thread.
// Any thread queues an action; the persistent object "WebsocketSynchronization"
// runs the queued actions each frame, in the order queued. An idle frame
// reads one atomic count and takes no lock. Each action is taken from the
// queue under the lock and run outside it: an action may queue more (they
// run in the same pass) or clear the queue (the pass ends), and one that
// ends the socket does not wait on a worker that waits on the lock. A pass
// takes only what waited when it began and what its own actions queue:
// what another thread queues meanwhile waits for the next frame. An action
// that throws leaves the actions behind it for the next frame.

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/StdFunction.h"

namespace TarvoskCloud {

class WebsocketSynchronization final : public ::Engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // The queue's object, made on first use and kept across scene loads.
  static WebsocketSynchronization& Instance();

  static void Queue(Action action);
  static void ClearQueue();
  static size_t Pending() { return count_.load(std::memory_order_acquire); }

  // One pass: what Update runs each frame.
  static void Drain();

  // Public, so that the frame loop calls only the phase this overrides.
  void Update() override { Drain(); }

 private:
  static inline std::mutex lockObject_;
  struct Entry {
    Action action;
    bool ofThisPass = false;  // queued by an action of the running pass
  };
  static inline std::deque<Entry> actionQueue_;
  static inline std::atomic<size_t> count_{0};
  // Under the lock: actions the running pass still takes, and its thread.
  static inline size_t passLeft_ = 0;
  static inline bool draining_ = false;
  static inline std::thread::id drainer_;
};

}  // namespace TarvoskCloud
