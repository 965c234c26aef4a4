#pragma once
// A way for worker threads to hand work to a runtime's main-thread queue that
// stays safe when the runtime goes away first: once the runtime is destroyed
// the port closes and later posts are dropped instead of reaching a dead
// queue. Network clients capture a port (or a dispatcher made from one) when
// a request starts.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/core/StdFunction.h"

namespace Engine {

class Runtime;
class MainThreadQueue;

// Runs or queues one piece of work; network clients deliver every callback
// through one. The default hands work to the main thread of the runtime that
// was current when the request started.
using NetDispatcher = std::function<void(std::function<void()>)>;

class MainThreadPort {
 public:
  // The port of a runtime, made on first use. Call on the main thread.
  static std::shared_ptr<MainThreadPort> For(Runtime& runtime);
  // The port of the current runtime, or null when none runs.
  static std::shared_ptr<MainThreadPort> ForCurrent();
  // A dispatcher posting to the current runtime's main thread; one that drops
  // all work when no runtime runs.
  static NetDispatcher CurrentDispatcher();

  // Any thread. False when the runtime is gone and the work was dropped.
  bool Post(std::function<void()> work);
  bool IsOpen() const;
  // Blocks until work has been posted through the port since the last wait
  // returned true, or the timeout passes (false). For a loop that has
  // nothing to do until a worker answers, such as a test or a benchmark
  // waiting for an exchange, so that it sleeps instead of spinning frames.
  bool WaitForPost(std::chrono::microseconds timeout);

  explicit MainThreadPort(MainThreadQueue& queue) : queue_(&queue) {}
  // The runtime calls this (through its frame system) when it is destroyed.
  void Close();

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  bool unseenPost_ = false;
  MainThreadQueue* queue_;
};

}  // namespace Engine
