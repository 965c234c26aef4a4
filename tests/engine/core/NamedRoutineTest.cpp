/*
 * Checks routines that a behaviour registers under a name and that are then started and stopped by
 * that name. Counters in the routines show how often each one was resumed, which makes running and
 * stopped routines visible from outside. Stopping a name ends all its running routines, and
 * deactivating the owner has the same effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// Two routines that count their frames, started and stopped by name.
class Counter : public Behaviour {
 public:
  // Names are bound before any start, because a start by text has nothing but this registration to
  // find the method.
  Counter() {
    RegisterRoutine("Left", &Counter::Left);
    RegisterRoutine("Right", &Counter::Right);
    RegisterRoutine("Once", &Counter::Once);
  }
  Routine Left() {
    for (;;) {
      // Counts before waiting, so the start itself already adds one.
      ++left;
      co_await NextFrame{};
    }
  }
  Routine Right() {
    for (;;) {
      ++right;
      co_await NextFrame{};
    }
  }
  // Never waits, so it has finished by the time the start call returns.
  Routine Once() {
    ++once;
    co_return;
  }
  int left = 0;
  int right = 0;
  int once = 0;
};

Counter* MakeCounter() { return GameObject::Create("counter")->AddComponent<Counter>(); }

TEST(NamedRoutines, StopByNameEndsOnlyTheRoutinesStartedUnderIt) {
  TestHost host({.frameTime = 0.1f});
  Counter* counter = MakeCounter();
  RoutineHandle left = counter->StartRoutine("Left");
  counter->StartRoutine("Left");
  RoutineHandle right = counter->StartRoutine("Right");
  EXPECT_EQ(counter->left, 2) << "each start runs at once until its first wait";
  host.Step(2);
  // Two Left routines add 2 at the start and 2 in each of two frames: 2 + 4 = 6. The single Right
  // gives 1 + 2 = 3.
  EXPECT_EQ(counter->left, 6);
  EXPECT_EQ(counter->right, 3);

  counter->StopRoutine("Left");
  EXPECT_FALSE(left.IsRunning());
  EXPECT_TRUE(right.IsRunning());
  host.Step(2);
  EXPECT_EQ(counter->left, 6) << "both routines started as Left stopped";
  EXPECT_EQ(counter->right, 5);

  counter->StopRoutine("Left");  // nothing left under the name: no effect
  counter->StartRoutine("Left");
  host.Step(1);
  // 6 so far, plus 1 at the restart and 1 for the frame; the two stopped routines add nothing.
  EXPECT_EQ(counter->left, 8) << "a stopped name starts again";
}

TEST(NamedRoutines, AnUnknownNameLogsAndStartsNothing) {
  TestHost host({.frameTime = 0.1f});
  Quenthal::Testing::LogCapture log;
  Counter* counter = MakeCounter();
  RoutineHandle none = counter->StartRoutine("Up");
  EXPECT_FALSE(none.IsRunning());
  EXPECT_TRUE(log.Contains("no routine method \"Up\""));
  counter->StopRoutine("Up");
  host.Step(1);
  EXPECT_EQ(counter->left + counter->right + counter->once, 0);
}

TEST(NamedRoutines, ARoutineThatEndedAtOnceIsNotKeptAndTheOwnersEndStopsTheRest) {
  TestHost host({.frameTime = 0.1f});
  Counter* counter = MakeCounter();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(counter->StartRoutine("Once").IsRunning());
  EXPECT_EQ(counter->once, 3);
  RoutineHandle right = counter->StartRoutine("Right");
  counter->GetGameObject()->SetActive(false);
  EXPECT_FALSE(right.IsRunning()) << "a deactivated owner stops its named routines too";
  counter->StopRoutine("Right");  // the handle is stale: stopping it is harmless
  Object::Destroy(counter->GetGameObject());
  host.Step(1);
}

}  // namespace
}  // namespace Engine
