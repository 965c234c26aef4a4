/*
 * Hands callbacks from other threads to the main thread and starts named workers. Callbacks go
 * onto a lock-free stack, which InvokeAwaitingCallbacks empties and runs in hand-over order. The
 * main thread must first record itself through Install or SetMainThreadId, since until then
 * IsMainThread is false on every thread. Both kinds of worker go through StartWorker, which runs
 * the completion callback on the worker, not on the main thread.
 */
#include "core/threading/ThreadUtility.h"

#include <pthread.h>

#include <exception>
#include <memory>

#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"

namespace Orvandel::Utility {

std::atomic<std::thread::id> ThreadUtility::mainThreadId_{};
std::atomic<bool> ThreadUtility::wasDispatched_{false};
std::atomic<ThreadUtility::Node*> ThreadUtility::awaitingCallbacks_{nullptr};

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    // Assigning over a joinable std::thread would end the process, so the old thread is detached
    // and runs on.
    if (thread_.joinable()) thread_.detach();
    name_ = std::move(other.name_);
    thread_ = std::move(other.thread_);
  }
  return *this;
}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) thread_.detach();
}

void WorkerThread::Join() {
  // A worker joining itself would deadlock, so that call returns at once, as does a second Join.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void ThreadUtility::SetMainThreadId() { mainThreadId_.store(std::this_thread::get_id(), std::memory_order_release); }

bool ThreadUtility::IsMainThread() {
  return mainThreadId_.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void ThreadUtility::ExecuteOnMainThread(Callback callback) {
  if (!callback) return;
  const bool onMain = IsMainThread();
  if (onMain && !WasDispatched())
    Log::Warning(
        "Main thread dispatcher was never called. Pump ThreadUtility.InvokeAwaitingCallbacks every frame or "
        "install the engine host service.");
  // On the main thread the callback runs at once, ahead of queued ones, and its exceptions reach
  // the caller.
  if (onMain) {
    callback();
    return;
  }
  Push(std::move(callback));
}

void ThreadUtility::AddAwaitingCallback(Callback callback) {
  if (callback) Push(std::move(callback));
}

void ThreadUtility::Push(Callback callback) {
  // The queue owns its nodes from here until the dispatcher takes them back.
  auto node = std::make_unique<Node>();
  node->callback = std::move(callback);
  Node* raw = node.release();
  raw->next = awaitingCallbacks_.load(std::memory_order_relaxed);
  // A failed exchange reloads the current head into raw->next, so the loop body stays empty. The
  // release order publishes the filled node to the acquire in InvokeAwaitingCallbacks.
  while (!awaitingCallbacks_.compare_exchange_weak(raw->next, raw, std::memory_order_release,
                                                    std::memory_order_relaxed)) {
  }
}

void ThreadUtility::InvokeAwaitingCallbacks() {
  wasDispatched_.store(true, std::memory_order_release);
  // Takes the whole list in one step; callbacks pushed later, even by those run below, wait for
  // the next call.
  Node* taken = awaitingCallbacks_.exchange(nullptr, std::memory_order_acquire);
  if (!taken) return;
  // Newest first: reverse into hand-over order, taking ownership back.
  std::unique_ptr<Node> ordered;
  // Pushes A, B, C arrive linked as C, B, A; moving each to the front of ordered gives A, B, C.
  while (taken) {
    std::unique_ptr<Node> node(taken);
    taken = node->next;
    node->next = ordered.release();
    ordered = std::move(node);
  }
  while (ordered) {
    std::unique_ptr<Node> next(ordered->next);
    ordered->next = nullptr;
    Engine::Guarded("main-thread callback", ordered->callback);
    ordered = std::move(next);
  }
}

namespace {

void NameThisThread(const std::string& name) {
  // The system keeps at most 15 characters.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

// An exception leaving a std::thread body would end the process, so it is logged and dropped here.
void RunCallback(const ThreadUtility::Callback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::ErrorFormat("Exception while executing thread:\n{0}", std::string(e.what()));
  } catch (...) {
    Log::Error("Exception while executing thread:\nunknown error");
  }
}

// Both runners share this body: the start and result lines, and no exception
// ever leaves the worker thread. `run` gives the result text of a completed run.
template <typename Run>
WorkerThread StartWorker(std::string name, Run run, bool hasTarget, ThreadUtility::Callback callback) {
  if (name.empty()) name = "Worker";
  // The name is captured by copy because the returned handle still needs it.
  std::thread thread([run = std::move(run), hasTarget, callback = std::move(callback), name]() {
    NameThisThread(name);
    // Without a target the completion callback does not run either.
    if (!hasTarget) {
      Log::Error("Target method passed to the thread is null");
      return;
    }
    Log::InfoFormat("[Thread / {0}] Started", name);
    std::string result;
    try {
      result = run();
    } catch (const std::exception& e) {
      Log::ErrorFormat("Exception while executing thread:\n{0}", std::string(e.what()));
      result = "Unexpected error";
    } catch (...) {
      Log::Error("Exception while executing thread:\nunknown error");
      result = "Unexpected error";
    }
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    // Also runs after a failed target; the result text goes only to the log.
    RunCallback(callback);
  });
  return WorkerThread(std::move(name), std::move(thread));
}

}  // namespace

WorkerThread ThreadUtility::RunMethodInThread(Callback targetMethod, Callback callback, std::string name) {
  // Read before the move below leaves targetMethod unspecified.
  const bool hasTarget = static_cast<bool>(targetMethod);
  return StartWorker(
      std::move(name),
      [target = std::move(targetMethod)]() -> std::string {
        target();
        return "Success";
      },
      hasTarget, std::move(callback));
}

WorkerThread ThreadUtility::RunMethodInThreadAsync(std::function<std::future<void>()> targetMethod, Callback callback,
                                                   std::string name) {
  const bool hasTarget = static_cast<bool>(targetMethod);
  return StartWorker(
      std::move(name),
      [target = std::move(targetMethod)]() -> std::string {
        try {
          std::future<void> task = target();
          // Blocks the worker until the task ends and rethrows its exception. Cancellation becomes
          // an ordinary result; other exceptions reach StartWorker and give "Unexpected error".
          if (task.valid()) task.get();
        } catch (const TaskCanceledException&) {
          return "Async task cancelled.";
        }
        return "Success";
      },
      hasTarget, std::move(callback));
}

void ThreadUtility::Install(Engine::Runtime& runtime) {
  SetMainThreadId();
  // A repeated call renews the main thread id but adds no second dispatcher.
  if (!runtime.GetSystem<MainThreadDispatcher>()) runtime.AddSystem(std::make_unique<MainThreadDispatcher>());
}

}  // namespace Orvandel::Utility
