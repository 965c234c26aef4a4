/*
 * Pins down when two delegates count as equal, what a bound delegate does after its receiver is
 * gone, and how events behave when their handlers change. Equality carries the rest: an event
 * finds the handler to remove by comparing delegates, so a binding made afresh from the same
 * object and method can take off an earlier one. Receivers come in two kinds, one that owns a
 * LifetimeGuard and one that is an engine component, and both must fall silent once they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/EventTie.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

struct Receiver {
  int hits = 0;
  void Hit() { ++hits; }
  void Other() {}
  // This accessor is what sets Receiver apart from Plain, which has a method to bind but no guard
  // and is refused.
  const LifetimeGuard& Guard() const { return guard_; }

  LifetimeGuard guard_;
};

// An engine component: Bind sees its end through its handle.
struct Listener : Behaviour {
  // Points to a counter outside the component, so the test can still read the count after the
  // component is destroyed.
  int* hits = nullptr;
  void Hit() { ++*hits; }
  int Answer() { return 42; }
};

// A class with no way to tell its end: Bind refuses it.
struct Plain {
  void Hit() {}
};

static_assert(CanBind<Receiver>);
static_assert(CanBind<const Receiver>);
static_assert(CanBind<Listener>);
static_assert(!CanBind<Plain>);

void FreeA() {}
void FreeB() {}

TEST(Delegates, IdentityFollowsHowTheyWereMade) {
  Receiver r1, r2;
  Delegate<void()> lambda = [] {};
  Delegate<void()> copy = lambda;
  struct Row {
    const char* title;
    Delegate<void()> a, b;
    bool equal;
  };
  // A lambda has no identity but that of the delegate made from it, so copies are equal while two
  // identical bodies are not; bound methods and free functions compare by what they point to.
  const std::vector<Row> rows = {
      {"copies of one lambda-made delegate", lambda, copy, true},
      {"two lambdas with the same body", Delegate<void()>([] {}), Delegate<void()>([] {}), false},
      {"same object and method", Delegate<void()>::Bind(&r1, &Receiver::Hit),
       Delegate<void()>::Bind(&r1, &Receiver::Hit), true},
      {"same method, other object", Delegate<void()>::Bind(&r1, &Receiver::Hit),
       Delegate<void()>::Bind(&r2, &Receiver::Hit), false},
      {"same object, other method", Delegate<void()>::Bind(&r1, &Receiver::Hit),
       Delegate<void()>::Bind(&r1, &Receiver::Other), false},
      {"same free function", Delegate<void()>(&FreeA), Delegate<void()>(&FreeA), true},
      {"other free function", Delegate<void()>(&FreeA), Delegate<void()>(&FreeB), false},
      {"two empty delegates", Delegate<void()>(), Delegate<void()>(nullptr), true},
      {"empty and set", Delegate<void()>(), lambda, false},
  };
  for (const auto& row : rows) EXPECT_EQ(row.a == row.b, row.equal) << row.title;
}

TEST(Delegates, ABindingToAGuardedObjectDoesNothingOnceTheObjectIsGone) {
  Event<> event;
  auto receiver = std::make_unique<Receiver>();
  auto hit = Delegate<void()>::Bind(receiver.get(), &Receiver::Hit);
  // Made while the receiver still lives, because the test needs an equal delegate after the reset,
  // when the pointer may no longer be used to bind.
  const auto sameBinding = Delegate<void()>::Bind(receiver.get(), &Receiver::Hit);
  event += hit;
  event.Raise();
  EXPECT_EQ(receiver->hits, 1);
  receiver.reset();
  event.Raise();  // under the address checker: no read of the freed receiver
  hit();
  // Identity outlives the receiver, so the handler can still be taken back.
  EXPECT_TRUE(event.Contains(sameBinding));
  event -= sameBinding;
  EXPECT_TRUE(event.Empty());
}

TEST(Delegates, ABindingToAComponentDoesNothingOnceTheComponentIsDestroyed) {
  TestHost host;
  int hits = 0;
  auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
  listener->hits = &hits;
  Event<> event;
  event += Delegate<void()>::Bind(listener, &Listener::Hit);
  auto answer = Delegate<int()>::Bind(listener, &Listener::Answer);
  event.Raise();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(answer(), 42);
  Object::Destroy(listener->GetGameObject());
  // Destroy only asks for the end; the step carries the object through the frame's end, where it
  // goes.
  host.Step();
  event.Raise();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(answer(), 0);  // a dead receiver answers the default value
}

TEST(Delegates, OnceRunsItsTargetOneTimeAndKeepsItsIdentity) {
  int calls = 0;
  Delegate<int(int)> add = [&](int x) {
    ++calls;
    return x + 1;
  };
  auto once = add.Once();
  EXPECT_EQ(once(1), 2);
  // The target would answer 2 again; a spent delegate answers the default value of its return type
  // instead, here 0.
  EXPECT_EQ(once(1), 0);
  auto copy = once;
  // The copy shares the spent state of the original: the target is not run, and calls stays at 1.
  copy(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(once == add);
}

TEST(Events, RemovalAndAdditionDuringARaise) {
  Event<int> event;
  std::vector<std::string> calls;
  Delegate<void(int)> second = [&](int) { calls.push_back("second"); };
  Delegate<void(int)> added = [&](int) { calls.push_back("added"); };
  Delegate<void(int)> first = [&](int) {
    calls.push_back("first");
    event -= second;
    event += added;
  };
  event += first;
  event += second;
  // The event holds first and second when the raise starts. First takes second off before its
  // turn, so it is skipped, and puts added on, which has to wait for the next raise; only "first"
  // is noted.
  event.Raise(1);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  calls.clear();
  // Without this, the next raise would run first again and note more than "added".
  event -= first;
  event.Raise(2);
  EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

TEST(Events, RemoveTakesTheLastEqualHandlerOnly) {
  Receiver r;
  Event<> event;
  auto hit = Delegate<void()>::Bind(&r, &Receiver::Hit);
  event += hit;
  event += Delegate<void()>::Bind(&r, &Receiver::Hit);
  // Equal to both handlers held, yet it takes off just one, so the raise brings hits to 1 and not
  // to 0 or 2.
  event -= Delegate<void()>::Bind(&r, &Receiver::Hit);
  event.Raise();
  EXPECT_EQ(r.hits, 1);
  event -= hit;
  event -= hit;  // removing what is not there is harmless
  event.Raise();
  EXPECT_EQ(r.hits, 1);
  EXPECT_TRUE(event.Empty());
}

TEST(Events, ATieHoldsAHandlerOnceAndOnlyItsAdderTakesItOff) {
  Event<> event;
  int calls = 0;
  const Delegate<void()> handler = [&calls] { ++calls; };
  EventTie<> first, second;
  first.Tie(event, handler);
  second.Tie(event, handler);
  EXPECT_TRUE(first.Added());
  EXPECT_FALSE(second.Added()) << "the event already held it";
  event.Raise();
  EXPECT_EQ(calls, 1);

  second.Untie(event);
  EXPECT_EQ(event.Count(), 1u) << "the second tie added nothing, so it takes nothing off";
  first.Untie(event);
  EXPECT_TRUE(event.Empty());
  // A tie that has already been undone can be undone again with no effect.
  first.Untie(event);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Engine
