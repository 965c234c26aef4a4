#pragma once
// The lifetime of an owner, for the callbacks it hands out that may run after
// it is gone: a server reply, a task posted to the main-thread queue, an event
// handler kept by someone else. The owner holds a LifetimeGuard:
//  - Wrap(fn) makes a copyable callable that runs fn while the owner lives
//    and does nothing (returns a default value) once it is gone;
//    Wrap(fn, orElse) runs orElse instead, for a request that must still
//    answer its caller when its owner went first.
//  - Join(n, done) fans n answers in: done(allSucceeded) runs once, after the
//    n-th answer, or once with failure when the owner goes first.
//  - Token() lets a routine ask between frames whether its owner still lives.
// At-most-once for a single callback is Delegate::Once.
//
// Rules it keeps:
//  - The owner, its callbacks and its end share one thread (the main thread).
//    A worker may ask IsAlive, but acts on the owner only by posting a
//    wrapped callable to the main-thread queue, which checks again when run.
//  - The wrapped function stays alive for its whole call, even when the call
//    destroys the owner and with it the stored callable. The function itself
//    must not touch the owner after causing that.
//  - The guard ends when it is destroyed: declare it as the owner's last
//    member so it ends before the others go. An owner whose destructor still
//    does work that may call back calls End() first. Renew() starts a new
//    lifetime (an owner that is deinitialised and started again); callables
//    of the old one stay dead.

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Engine {

namespace detail {

// The answers still awaited by one Join.
struct JoinState {
  size_t left = 0;
  bool success = true;
  std::function<void(bool)> done;

  void Answer(bool ok) {
    if (!done) return;
    if (!ok) success = false;
    if (--left > 0) return;
    Finish(success);
  }
  void Finish(bool result) {
    if (!done) return;
    // Cleared before the call: done may answer this join again.
    auto call = std::move(done);
    done = nullptr;
    call(result);
  }
};

struct LifetimeState {
  std::atomic<bool> alive{true};
  std::vector<std::weak_ptr<JoinState>> joins;  // owner's thread only
};

struct NoFallback {};

}  // namespace detail

// Asks whether one lifetime of an owner still lasts; cheap to copy and keep.
class LifetimeToken {
 public:
  LifetimeToken() = default;
  bool IsAlive() const { return state_ && state_->alive.load(std::memory_order_acquire); }

 private:
  friend class LifetimeGuard;
  explicit LifetimeToken(std::shared_ptr<detail::LifetimeState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::LifetimeState> state_;
};

// The callable that Join hands out: one answer, true for success.
class JoinAnswer {
 public:
  JoinAnswer() = default;
  void operator()(bool ok) const {
    // Held for the call: the last answer may drop every other copy.
    if (auto state = state_) state->Answer(ok);
  }

 private:
  friend class LifetimeGuard;
  explicit JoinAnswer(std::shared_ptr<detail::JoinState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::JoinState> state_;
};

// The callable that Wrap makes.
template <class F, class Else = detail::NoFallback>
class GuardedCallable {
 public:
  GuardedCallable(std::shared_ptr<detail::LifetimeState> state, F fn, Else orElse)
      : state_(std::move(state)), target_(std::make_shared<Target>(Target{std::move(fn), std::move(orElse)})) {}

  template <class... A>
  auto operator()(A&&... args) const -> std::invoke_result_t<F&, A&&...> {
    using R = std::invoke_result_t<F&, A&&...>;
    // A local hold: the call may destroy the owner and this callable with it.
    auto target = target_;
    if (state_->alive.load(std::memory_order_acquire)) return target->fn(std::forward<A>(args)...);
    if constexpr (!std::is_same_v<Else, detail::NoFallback>) {
      return target->orElse(std::forward<A>(args)...);
    } else if constexpr (!std::is_void_v<R>) {
      return R{};
    }
  }

 private:
  struct Target {
    F fn;
    Else orElse;
  };
  std::shared_ptr<detail::LifetimeState> state_;
  std::shared_ptr<Target> target_;
};

class LifetimeGuard {
 public:
  LifetimeGuard() = default;
  ~LifetimeGuard() { End(); }
  // Held by one owner: a copy would claim a lifetime it does not own.
  LifetimeGuard(const LifetimeGuard&) = delete;
  LifetimeGuard& operator=(const LifetimeGuard&) = delete;

  bool IsAlive() const { return state_->alive.load(std::memory_order_acquire); }
  LifetimeToken Token() const { return LifetimeToken(state_); }

  template <class F>
  GuardedCallable<std::decay_t<F>> Wrap(F&& fn) const {
    return GuardedCallable<std::decay_t<F>>(state_, std::forward<F>(fn), {});
  }
  template <class F, class E>
  GuardedCallable<std::decay_t<F>, std::decay_t<E>> Wrap(F&& fn, E&& orElse) const {
    return GuardedCallable<std::decay_t<F>, std::decay_t<E>>(state_, std::forward<F>(fn), std::forward<E>(orElse));
  }

  // done(true) after n successful answers, done(false) after n answers of
  // which one failed; each counts once, so a source that may answer twice
  // answers through Delegate::Once. No answers awaited (n == 0) or the
  // owner already gone: done runs at once.
  JoinAnswer Join(size_t n, std::function<void(bool)> done) {
    auto join = std::make_shared<detail::JoinState>();
    join->left = n;
    join->done = std::move(done);
    if (!IsAlive()) {
      join->Finish(false);
      return JoinAnswer(join);
    }
    if (n == 0) {
      join->Finish(true);
      return JoinAnswer(join);
    }
    std::erase_if(state_->joins, [](const std::weak_ptr<detail::JoinState>& weak) {
      auto open = weak.lock();
      return !open || !open->done;
    });
    state_->joins.push_back(join);
    return JoinAnswer(join);
  }

  // Ends this lifetime: wrapped callables do nothing from now on, and the
  // joins still waiting answer failure (their done, when wrapped by this
  // guard, then does nothing either).
  void End() {
    if (!state_->alive.exchange(false, std::memory_order_acq_rel)) return;
    auto joins = std::move(state_->joins);
    state_->joins.clear();
    for (auto& weak : joins)
      if (auto join = weak.lock()) join->Finish(false);
  }
  // Ends this lifetime and starts a new one.
  void Renew() {
    End();
    state_ = std::make_shared<detail::LifetimeState>();
  }

 private:
  std::shared_ptr<detail::LifetimeState> state_ = std::make_shared<detail::LifetimeState>();
};

}  // namespace Engine
