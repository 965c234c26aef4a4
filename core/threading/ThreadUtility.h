#pragma once
// Main-thread dispatch. Work handed over from another thread waits in a
// lock-free queue until the dispatcher (InvokeAwaitingCallbacks) runs on the
// main thread, once per frame; work handed over on the main thread runs at
// once. Also starts named worker threads whose results are logged.
//
// The frame loop pumps the dispatcher through MainThreadDispatcher, a frame
// system that Install adds to a runtime: it runs after the frame's updates and
// routines, so work queued for a frame runs after that frame's update
// callbacks. Anything else on the main thread may pump it as well.

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/FrameSystem.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class Runtime;
}

namespace Orvandel::Utility {

// A started worker thread. Dropping the handle lets the thread run on in the
// background, as the design's background threads do.
class WorkerThread {
 public:
  WorkerThread() = default;
  WorkerThread(std::string name, std::thread thread) : name_(std::move(name)), thread_(std::move(thread)) {}
  WorkerThread(WorkerThread&&) = default;
  WorkerThread& operator=(WorkerThread&& other) noexcept;
  ~WorkerThread();

  const std::string& Name() const { return name_; }
  bool Joinable() const { return thread_.joinable(); }
  void Join();
  std::thread::id Id() const { return thread_.get_id(); }

 private:
  std::string name_;
  std::thread thread_;
};

class ThreadUtility {
 public:
  using Callback = std::function<void()>;

  // Records the calling thread as the main thread. Until then no thread
  // counts as the main thread, and every hand-over is queued.
  static void SetMainThreadId();
  static bool IsMainThread();
  static bool WasDispatched() { return wasDispatched_.load(std::memory_order_acquire); }

  // Runs the callback on the main thread: at once when called there,
  // otherwise at the next dispatch, in the order handed over.
  static void ExecuteOnMainThread(Callback callback);
  // The dispatcher: takes the whole queue in one exchange and runs it in
  // order. A callback that fails is logged; the rest of the batch still runs.
  static void InvokeAwaitingCallbacks();
  // Appends to the queue without the main-thread shortcut.
  static void AddAwaitingCallback(Callback callback);

  // Starts a thread named `name` that runs the target, logs its start and
  // result ("Success", "Unexpected error") and then calls the callback on
  // that worker thread.
  static WorkerThread RunMethodInThread(Callback targetMethod, Callback callback = {}, std::string name = {});
  // As RunMethodInThread for a target that returns a task; a cancelled task
  // (TaskCanceledException) gives "Async task cancelled." without an error.
  static WorkerThread RunMethodInThreadAsync(std::function<std::future<void>()> targetMethod,
                                             Callback callback = {}, std::string name = {});

  // Records the calling thread as the main thread and adds the per-frame
  // dispatcher to the runtime (once per runtime).
  static void Install(Engine::Runtime& runtime);

 private:
  struct Node {
    Callback callback;
    Node* next = nullptr;
  };
  static void Push(Callback callback);

  static std::atomic<std::thread::id> mainThreadId_;
  static std::atomic<bool> wasDispatched_;
  // Newest first; the dispatcher reverses a taken batch.
  static std::atomic<Node*> awaitingCallbacks_;
};

// The per-frame pump of ThreadUtility.
class MainThreadDispatcher : public Engine::FrameSystem {
 public:
  // After the updates and routines of the frame.
  void OnTweens() override { ThreadUtility::InvokeAwaitingCallbacks(); }
};

}  // namespace Orvandel::Utility
