#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {
// Frame times add up in floating point; a wait that is due within this margin
// counts as over, so 5 frames of 0.1 s end a 0.5 s wait.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
bool WaitAwaiter::await_ready() const {
  // A condition that already holds does not cost a frame.
  if (wait.kind == WaitKind::Until) return wait.predicate && wait.predicate();
  if (wait.kind == WaitKind::While) return !wait.predicate || !wait.predicate();
  return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
  const TimeState& t = *task->time;
  task->wait = std::move(wait);
  task->wait.frame = t.frameCount;
  task->wait.fixedStep = t.fixedStepCount;
  if (task->wait.kind == WaitKind::Seconds) task->wait.target += t.time;
  if (task->wait.kind == WaitKind::SecondsRealtime) task->wait.target += t.realtime;
}
}  // namespace detail

using detail::RoutineWait;
using detail::WaitAwaiter;
using detail::WaitKind;

namespace {
RoutineWait MakeWait(WaitKind kind, double target = 0, std::function<bool()> predicate = {}) {
  RoutineWait wait;
  wait.kind = kind;
  wait.target = target;
  wait.predicate = std::move(predicate);
  return wait;
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    p.task->current = p.parent;
    return p.parent;
  }
  if (p.task) p.task->finished = true;
  return std::noop_coroutine();
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {task, MakeWait(WaitKind::NextFrame)}; }
WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  return {task, MakeWait(WaitKind::Seconds, w.seconds)};
}
WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  return {task, MakeWait(WaitKind::SecondsRealtime, w.seconds)};
}
WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return {task, MakeWait(WaitKind::EndOfFrame)}; }
WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return {task, MakeWait(WaitKind::FixedUpdate)}; }
WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return {task, MakeWait(WaitKind::Until, 0, std::move(w.predicate))};
}
WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  return {task, MakeWait(WaitKind::While, 0, std::move(w.predicate))};
}
WaitAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
  return await_transform(WaitUntil{[handle] { return !handle.IsRunning(); }});
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.task = parent.promise().task;
  child.parent = parent;
  child.task->current = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool RoutineHandle::IsRunning() const {
  auto task = task_.lock();
  return task && !task->finished && !task->stopped;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const Behaviour* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto task = std::make_shared<detail::RoutineTask>();
  task->owner = owner;
  task->time = &time_;
  task->root = std::move(routine);
  task->root.handle_.promise().task = task.get();
  task->current = task->root.handle_;
  tasks_.push_back(task);
  RoutineHandle handle{task};
  Resume(task);
  return handle;
}

void RoutineScheduler::Resume(const TaskPtr& taskPtr) {
  detail::RoutineTask& task = *taskPtr;
  task.wait = {};
  task.running = true;
  auto outer = std::exchange(current_, taskPtr);  // routines may start routines
  task.current.resume();  // exceptions end up in the promise, never here
  current_ = outer;
  task.running = false;
  if (task.finished) {
    if (auto& error = task.root.handle_.promise().error) Debug::LogException(error, "routine");
    Release(task);
  } else if (task.stopped) {
    Release(task);
  }
}

void RoutineScheduler::Release(detail::RoutineTask& task) {
  if (task.running) return;  // a routine that stops itself is released when it suspends
  task.root = Routine{};     // destroys the frames, nested ones included
  task.current = {};
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto task = handle.task_.lock();
  if (!task || task->finished || task->stopped) return;
  task->stopped = true;
  Release(*task);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& task : tasks_) {
    if (task->owner == owner && !task->finished && !task->stopped) {
      task->stopped = true;
      Release(*task);
    }
  }
}

void RoutineScheduler::StopEverything() {
  for (auto& task : tasks_) {
    task->stopped = true;
    Release(*task);
  }
  tasks_.clear();
}

bool RoutineScheduler::Ready(const detail::RoutineTask& task, Phase phase) const {
  const RoutineWait& w = task.wait;
  switch (phase) {
    case Phase::FixedUpdate:
      return w.kind == WaitKind::FixedUpdate && time_.fixedStepCount > w.fixedStep;
    case Phase::EndOfFrame:
      return w.kind == WaitKind::EndOfFrame;
    case Phase::Update:
      if (time_.frameCount <= w.frame) return false;
      switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time_.time + kTimeEpsilon >= w.target;
        case WaitKind::SecondsRealtime: return time_.realtime + kTimeEpsilon >= w.target;
        case WaitKind::Until: return w.predicate && w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        default: return false;
      }
  }
  return false;
}

void RoutineScheduler::Run(Phase phase) {
  if (tasks_.empty()) return;
  // Routines started during this pass wait for the next one.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
    // Most routines are still waiting: the task is shared only to resume it.
    detail::RoutineTask& task = *tasks_[i];
    if (task.finished || task.stopped || task.running) continue;
    // A wait condition is the routine's own code and may end every routine
    // (a teardown): the task whose condition runs is held through it.
    const TaskPtr held = phase == Phase::Update && task.wait.predicate ? tasks_[i] : TaskPtr{};
    bool ready = false;
    const bool asked = Guarded("routine wait condition", [&] { ready = Ready(task, phase); });
    // A wait condition may start routines, which moves the list, or end
    // them all in a teardown.
    if (i >= tasks_.size() || tasks_[i].get() != &task) continue;
    if (!asked) {
      task.stopped = true;
      Release(task);
      continue;
    }
    if (ready) Resume(TaskPtr(tasks_[i]));
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(tasks_, [](const TaskPtr& t) { return (t->finished || t->stopped) && !t->running; });
}

size_t RoutineScheduler::Count() const {
  return std::count_if(tasks_.begin(), tasks_.end(),
                       [](const TaskPtr& t) { return !t->finished && !t->stopped; });
}

}  // namespace Engine
