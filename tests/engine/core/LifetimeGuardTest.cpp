/*
 * Checks that callbacks tied to an owner's lifetime turn harmless once that lifetime ends. A guard
 * wraps callables, hands out tokens that report whether it is alive, and joins several answers
 * into one result. Ending or destroying the guard silences its wrapped callables and makes a
 * waiting join report failure. The tests run this across copies, threads, restarts and callbacks
 * that destroy their own owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/MainThreadQueue.h"

namespace Engine {
namespace {

// An owner that keeps a wrapped callback of its own, the way a service keeps
// the handler it subscribed with.
struct Owner {
  LifetimeGuard guard;
  int calls = 0;
  std::function<void()> stored;
};

TEST(LifetimeGuards, WrappedCallablesRunOnlyWhileTheOwnerLives) {
  auto owner = std::make_unique<Owner>();
  // The lambda holds a plain pointer and does not keep the owner alive; the guard's check before
  // each call is what prevents its use after the owner is gone.
  auto hit = owner->guard.Wrap([o = owner.get()] { ++o->calls; });
  auto value = owner->guard.Wrap([](int x) { return x * 2; });
  std::vector<int> fallbacks;
  auto answered = owner->guard.Wrap([](int) { return std::string("reply"); },
                                    [&](int x) {
                                      fallbacks.push_back(x);
                                      return std::string("owner gone");
                                    });
  // A copy stays bound to the same lifetime, so it goes dead together with the original.
  auto copy = hit;
  hit();
  copy();
  EXPECT_EQ(owner->calls, 2);
  EXPECT_EQ(value(21), 42);
  EXPECT_EQ(answered(1), "reply");
  EXPECT_TRUE(fallbacks.empty());

  owner.reset();
  hit();
  copy();  // would write into the freed owner
  EXPECT_EQ(value(21), 0) << "a dead callable returns a default value";
  EXPECT_EQ(answered(7), "owner gone");
  EXPECT_EQ(fallbacks, std::vector<int>{7}) << "the fallback gets the call's arguments";
}

TEST(LifetimeGuards, EndAndRenewSeparateLifetimes) {
  LifetimeGuard guard;
  int calls = 0;
  auto first = guard.Wrap([&] { ++calls; });
  // Taken from the first lifetime, and it stays dead after Renew even though the guard itself is
  // alive again.
  auto token = guard.Token();
  EXPECT_TRUE(token.IsAlive());
  guard.End();
  first();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(guard.IsAlive());
  EXPECT_FALSE(token.IsAlive());
  // A default-made token belongs to no lifetime and counts as dead.
  EXPECT_FALSE(LifetimeToken().IsAlive());

  guard.Renew();
  auto second = guard.Wrap([&] { ++calls; });
  first();
  second();
  EXPECT_EQ(calls, 1) << "a callable of the ended lifetime stays dead after a restart";
  EXPECT_TRUE(guard.IsAlive());
  EXPECT_FALSE(token.IsAlive());
}

TEST(LifetimeGuards, PostedWorkFindsItsOwnerGone) {
  MainThreadQueue queue;
  auto owner = std::make_unique<Owner>();
  // Posted from a worker, run by the frame loop after the owner died.
  std::thread worker([&, post = owner->guard.Wrap([o = owner.get()] { ++o->calls; })] { queue.Post(post); });
  // Joining first fixes the order: the work is in the queue before the owner dies, and the pump
  // comes after both.
  worker.join();
  owner.reset();
  EXPECT_EQ(queue.Pump(), 1u);  // runs, does nothing (the sanitizer sees any touch of the owner)
}

TEST(LifetimeGuards, ACallThatDestroysItsOwnerKeepsItsOwnCapturesUntilItReturns) {
  auto owner = std::make_unique<Owner>();
  std::string seen;
  std::string message(64, 'x');  // long enough to live on the heap
  // The owner is captured by reference so the call can reset it, the message by value so it lives
  // inside the callable. Reading it after the reset works only if the running call keeps its
  // captures alive.
  owner->stored = owner->guard.Wrap([&owner, &seen, message] {
    owner.reset();  // destroys the stored callable that is running
    seen = message;
  });
  owner->stored();
  EXPECT_EQ(seen, message);
}

TEST(LifetimeGuards, JoinAnswersOnceAfterAllRepliesOrWithFailureAtTheEnd) {
  struct Row {
    const char* title;
    // Number of answers the join waits for; with 0 it reports success without any.
    size_t n;
    std::vector<bool> answers;
    bool endOwner;  // after the answers
    // Results passed to the continuation: one entry at most, and none while answers are
    // outstanding.
    std::vector<bool> expected;
  };
  const std::vector<Row> rows = {
      {"all succeed", 3, {true, true, true}, false, {true}},
      {"one fails", 3, {true, false, true}, false, {false}},
      {"still waiting", 3, {true, true}, false, {}},
      {"answers after the last do nothing", 2, {true, true, false, false}, false, {true}},
      {"nothing to wait for", 0, {}, false, {true}},
      {"nothing to wait for, late answers", 0, {false}, true, {true}},
      {"owner goes while waiting", 3, {true}, true, {false}},
      {"owner goes after the answer", 1, {true}, true, {true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    // Declared before the guard so that it is destroyed after it, since the end of a guard can
    // call the continuation, which writes here.
    std::vector<bool> results;
    // An optional lets a row end the guard early, in the middle of the loop body.
    std::optional<LifetimeGuard> guard(std::in_place);
    auto answer = guard->Join(row.n, [&](bool ok) { results.push_back(ok); });
    for (bool ok : row.answers) answer(ok);
    if (row.endOwner) {
      guard.reset();
      for (bool ok : row.answers) answer(ok);  // stragglers after the end: never a second call
    }
    EXPECT_EQ(results, row.expected);
  }
}

TEST(LifetimeGuards, JoinOnAnEndedOwnerFailsAtOnce) {
  LifetimeGuard guard;
  guard.End();
  std::vector<bool> results;
  auto answer = guard.Join(2, [&](bool ok) { results.push_back(ok); });
  // Two successes would normally give true, but the failure has already been reported and later
  // answers change nothing.
  answer(true);
  answer(true);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(LifetimeGuards, AWrappedContinuationIsNotRunByTheOwnersEnd) {
  auto owner = std::make_unique<Owner>();
  // The owner's end makes a waiting join call its continuation. Wrapping the continuation in the
  // same guard keeps that call from touching the owner while it goes away.
  auto answer = owner->guard.Join(2, owner->guard.Wrap([o = owner.get()](bool) { ++o->calls; }));
  answer(true);
  owner.reset();  // the join fails, the continuation finds its owner gone
  answer(true);
}

TEST(LifetimeGuards, ASourceThatAnswersTwiceCountsOnceThroughDelegateOnce) {
  LifetimeGuard guard;
  std::vector<bool> results;
  auto answer = guard.Join(2, [&](bool ok) { results.push_back(ok); });
  // Join counts answers, not sources. Each source gets its own Once, otherwise the two calls of
  // the first would fill the count of 2 and report true before the second had answered.
  Delegate<void(bool)> first = Delegate<void(bool)>(answer).Once();
  Delegate<void(bool)> second = Delegate<void(bool)>(answer).Once();
  first(true);
  first(true);
  EXPECT_TRUE(results.empty()) << "a repeated answer must not stand in for another source";
  second(false);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST(LifetimeGuards, JoinDoneMayStartTheNextJoin) {
  LifetimeGuard guard;
  std::vector<bool> results;
  JoinAnswer next;
  auto answer = guard.Join(1, [&](bool ok) {
    results.push_back(ok);
    // Runs while the first join is still delivering its result, so the guard must accept a new
    // join at that point. The new answer is stored outside because it is called after this lambda
    // returns.
    next = guard.Join(1, [&](bool again) { results.push_back(again); });
  });
  answer(true);
  next(false);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Engine
