#pragma once
// Runs queued tasks one at a time, from a routine on the engine host. Before
// each task the queue is tidied: a task followed by the one that undoes it
// are both dropped, and an earlier copy of a task that is queued again
// further back is dropped in favour of the later one. Only queued tasks take
// part; the running task is never compared.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "core/logging/Log.h"
#include "core/pools/ManagedQueue.h"
#include "core/threading/Semaphore.h"
#include "core/worker/Task.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Worker {

template <class T>
class Worker {
  static_assert(std::is_base_of_v<Task, T>, "worker tasks derive from Task");

 public:
  using TaskPtr = std::shared_ptr<T>;
  using RoutineStarter = std::function<void(::Engine::Routine)>;

  // Routines run on the module core's engine host unless a starter is given.
  explicit Worker(RoutineStarter starter = {}) : starter_(std::move(starter)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() = default;

  bool RegisterTask(TaskPtr task) {
    if (!task) return false;
    if (currentTask_ && tasks_.Count() == 0 && currentTask_->IsTheSameAs(*task)) return false;
    if (tasks_.Contains(task)) {
      Log::Error("Task already registered!");
      return false;
    }
    tasks_.Enqueue(std::move(task));
    TryToRun();
    return true;
  }
  void RemoveTask(const std::function<bool(const TaskPtr&)>& predicate) { tasks_.RemoveAllMatching(predicate); }
  void ClearTasks() { tasks_.Clear(); }
  void Lock() { semaphore_.Raise(); }
  void Unlock() {
    const bool wasLocked = semaphore_.IsLocked();
    semaphore_.Release();
    if (wasLocked && semaphore_.IsUnlocked()) TryToRun();
  }
  std::vector<TaskPtr> Tasks() const { return std::vector<TaskPtr>(tasks_.begin(), tasks_.end()); }
  int32_t LockDepth() const { return semaphore_.Value(); }
  bool IsLocked() const { return semaphore_.IsLocked(); }
  TaskPtr CurrentTask() const { return currentTask_; }
  bool IsRunning() const { return running_; }

 private:
  void TryToRun() {
    if (IsLocked() || running_) return;
    running_ = true;
    ::Engine::Routine routine = Process(guard_.Token());
    if (starter_) {
      starter_(std::move(routine));
      return;
    }
    if (auto* host = Core::EngineHost()) {
      host->StartRoutine(std::move(routine));
      return;
    }
    running_ = false;
    Log::Error("Worker cannot run tasks without the engine host.");
  }

  ::Engine::Routine Process(::Engine::LifetimeToken alive) {
    // The worker may go away while the routine waits; it then stops quietly.
    while (alive.IsAlive() && tasks_.Count() > 0) {
      while (IsLocked()) {
        co_await ::Engine::NextFrame{};
        if (!alive.IsAlive()) co_return;
      }
      currentTask_.reset();
      if (tasks_.Count() > 0) {
        DropCancelOuts();
        CollapseRepeats();
        if (auto front = tasks_.Dequeue()) currentTask_ = std::move(*front);
      }
      if (!currentTask_) break;
      TaskPtr task = currentTask_;
      if (task->IsValidTask()) {
        task->Execute();
        while (!task->IsFinished()) {
          co_await ::Engine::NextFrame{};
          if (!alive.IsAlive()) co_return;
        }
      } else {
        task->Abort();
      }
      currentTask_.reset();
    }
    if (alive.IsAlive()) running_ = false;
  }

  void DropCancelOuts() {
    bool again = true;
    while (again) {
      again = false;
      auto items = Tasks();
      for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i + 1]->WouldCancel(*items[i])) {
          tasks_.Remove(items[i]);
          tasks_.Remove(items[i + 1]);
          again = true;
          break;
        }
      }
    }
  }

  // A task queued again later makes its earlier copy redundant; whatever
  // lies between them is still wanted and stays.
  void CollapseRepeats() {
    bool again = true;
    while (again) {
      again = false;
      auto items = Tasks();
      for (size_t i = 0; i + 2 < items.size(); ++i) {
        if (items[i + 2]->IsTheSameAs(*items[i])) {
          tasks_.Remove(items[i]);
          again = true;
          break;
        }
      }
    }
  }

  RoutineStarter starter_;
  Semaphore semaphore_;
  ManagedQueue<TaskPtr> tasks_;
  TaskPtr currentTask_;
  bool running_ = false;
  // Last: a routine waiting between frames finds the worker gone.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::Worker
