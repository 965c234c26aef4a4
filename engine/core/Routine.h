#pragma once
// Routines: work that waits across frames, written as C++20 coroutines.
//
//   Engine::Routine Blink(Sprite* s) {
//     for (;;) { s->SetAlpha(0); co_await WaitForSeconds{0.5}; s->SetAlpha(1); co_await NextFrame{}; }
//   }
//   behaviour->StartRoutine(Blink(sprite));
//
// A routine runs on an owner behaviour (or on the runtime itself), starts at
// once and runs until its first wait. Awaiting another routine runs it as a
// nested step; awaiting a RoutineHandle waits until that routine has ended.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/StdFunction.h"

namespace Engine {

class Behaviour;
class RoutineScheduler;

struct NextFrame {};
// Scaled time: never resumes while the time scale is 0.
struct WaitForSeconds {
  double seconds;
};
struct WaitForSecondsRealtime {
  double seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
// Constructed, not aggregates: g++ 12 destroys an aggregate temporary in a
// co_await twice, and with it the predicate. It does the same to a lambda
// written inside the co_await, so a predicate that owns anything (a captured
// shared pointer) is named before the co_await.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> until) : predicate(std::move(until)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> whileTrue) : predicate(std::move(whileTrue)) {}
  std::function<bool()> predicate;
};

namespace detail {
struct RoutineTask;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double target = 0;         // Seconds, SecondsRealtime
  int64_t frame = 0;         // frame in which the wait began
  int64_t fixedStep = 0;     // fixed step count when the wait began
  std::function<bool()> predicate;
};

struct WaitAwaiter {
  RoutineTask* task;
  RoutineWait wait;
  bool await_ready() const;
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const noexcept {}
};
}  // namespace detail

class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return !task_.expired(); }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.task_.owner_before(b.task_) && !b.task_.owner_before(a.task_);
  }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame);
    detail::WaitAwaiter await_transform(WaitForSeconds w);
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime w);
    detail::WaitAwaiter await_transform(WaitForEndOfFrame);
    detail::WaitAwaiter await_transform(WaitForFixedUpdate);
    detail::WaitAwaiter await_transform(WaitUntil w);
    detail::WaitAwaiter await_transform(WaitWhile w);
    detail::WaitAwaiter await_transform(RoutineHandle handle);
    // Anything that says when it is done, such as an asynchronous scene load.
    template <class P>
      requires requires(const P& p) { { p->IsDone() } -> std::convertible_to<bool>; }
    detail::WaitAwaiter await_transform(P operation) {
      return await_transform(WaitUntil{[op = std::move(operation)] { return static_cast<bool>(op->IsDone()); }});
    }
    Routine&& await_transform(Routine&& nested) noexcept { return std::move(nested); }
    Routine& await_transform(Routine& nested) noexcept { return nested; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace Engine
