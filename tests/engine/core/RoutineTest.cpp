/*
 * Drives routines frame by frame and checks when each kind of wait resumes, how a nested routine
 * hands control or an exception back to its caller, and what ends a routine from outside. The
 * usual path is a TestHost, an Owner made on it, StartRoutine, then Step, with the first step
 * being frame 1. The bodies report through references to locals of the test, so those locals must
 * exist for as long as a routine can still resume. One test leaves the host out and drives a
 * RoutineScheduler with a clock it sets by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

struct Owner : Behaviour {};

// The tests build their TestHost first and then call this. The pointer is borrowed: the object
// goes through Destroy, not delete.
Owner* MakeOwner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Owner>(); }

// The coroutine keeps `frame` as a reference. Callers start it at -1, which no frame number
// matches, so -1 afterwards means the wait has not ended.
Routine MarkAfter(double seconds, int64_t& frame) {
  co_await WaitForSeconds{seconds};
  frame = Time::FrameCount();
}

Routine MarkAfterRealtime(double seconds, int64_t& frame) {
  co_await WaitForSecondsRealtime{seconds};
  frame = Time::FrameCount();
}

TEST(Routines, WaitForSecondsResumesOnTheFifthFrameAtATenthOfASecond) {
  TestHost host({.frameTime = 0.1f});
  int64_t frame = -1;
  MakeOwner()->StartRoutine(MarkAfter(0.5, frame));
  // Four frames make 0.4 s, short of 0.5, so the value must still be -1. The fifth reaches 0.5 s
  // and the routine resumes within that frame, not the one after.
  host.Step(4);
  EXPECT_EQ(frame, -1);
  host.Step(1);
  EXPECT_EQ(frame, 5);
}

TEST(Routines, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsRun) {
  TestHost host({.frameTime = 0.1f});
  Time::SetTimeScale(0);
  int64_t scaled = -1, realtime = -1;
  auto* owner = MakeOwner();
  owner->StartRoutine(MarkAfter(0.5, scaled));
  owner->StartRoutine(MarkAfterRealtime(0.5, realtime));
  // Scaled time gains 0 x 0.1 s a frame, so even 100 frames bring the first routine no nearer.
  // Real time gains 0.1 s a frame and reaches 0.5 s in frame 5.
  host.Step(100);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(realtime, 5);
}

TEST(Routines, ARoutineRunsAtOnceUntilItsFirstWait) {
  TestHost host;
  std::vector<std::string> steps;
  auto body = [&]() -> Routine {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame " + std::to_string(Time::FrameCount()));
  };
  MakeOwner()->StartRoutine(body());
  // Checked before any step, so "begin" can only come from StartRoutine running the body itself.
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  // One step is enough to finish the body; the second would show a finished routine being resumed
  // again.
  host.Step(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame 1"}));
}

Routine Inner(std::vector<std::string>& steps) {
  steps.push_back("inner start");
  co_await NextFrame{};
  co_await NextFrame{};
  steps.push_back("inner end " + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>& steps) {
  steps.push_back("outer start");
  co_await Inner(steps);
  steps.push_back("outer after inner " + std::to_string(Time::FrameCount()));
}

TEST(Routines, AnAwaitedRoutineRunsNestedAndResumesItsCaller) {
  TestHost host;
  std::vector<std::string> steps;
  auto handle = MakeOwner()->StartRoutine(Outer(steps));
  // The inner waits end in frames 1 and 2, and the outer routine goes on within frame 2. The third
  // step is there to expose a late return, which would read "outer after inner 3".
  host.Step(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end 2", "outer after inner 2"}));
  EXPECT_FALSE(handle.IsRunning());
}

Routine Thrower() {
  // Without this wait the exception would be thrown while StartRoutine is still on the stack, not
  // during a later frame.
  co_await NextFrame{};
  throw std::runtime_error("inner failure");
}

TEST(Routines, AFailureInANestedRoutineReachesTheCallerOrTheLog) {
  // Declared before the host and so destroyed after it, which keeps the capture in place for
  // whatever the host logs while it goes.
  Quenthal::Testing::LogCapture log;
  TestHost host;
  bool caught = false;
  auto catching = [&]() -> Routine {
    try {
      co_await Thrower();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  };
  auto notCatching = []() -> Routine { co_await Thrower(); };
  auto* owner = MakeOwner();
  // Both routines belong to one owner and fail in the same frame. The first swallows its
  // exception, so the text in the log has to come from the second, whose failure has no caller
  // left to take it.
  owner->StartRoutine(catching());
  auto uncaught = owner->StartRoutine(notCatching());
  host.Step(2);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(uncaught.IsRunning());
  EXPECT_TRUE(log.Contains("inner failure"));
}

// Counts before it waits, so the start itself gives one tick and n frames later `ticks` is n + 1.
// The loop has no exit; it ends when the routine is stopped or its owner goes.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

// One way to end a routine from outside. `stop` is a plain function pointer, so the lambdas given
// for it cannot capture and must reach what they need through the two arguments.
struct StopCase {
  const char* title;
  void (*stop)(Owner*, const RoutineHandle&);
};

// GoogleTest finds this by argument-dependent lookup and prints the title in its messages instead
// of the raw bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.title; }

class RoutineStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(RoutineStops, NoMoreResumes) {
  TestHost host;
  int ticks = 0;
  auto* owner = MakeOwner();
  auto* parent = GameObject::Create("parent");
  // Each case gets the parent, though just one of them uses it, so the setup is the same
  // throughout.
  owner->GetTransform()->SetParent(parent->GetTransform());
  RoutineHandle handle = owner->StartRoutine(Forever(ticks));
  host.Step(3);
  // One tick from the start plus three frames. It is an ASSERT because a routine that was not
  // running here would pass the checks below without having been stopped.
  ASSERT_EQ(ticks, 4);
  GetParam().stop(owner, handle);
  // From here the owner may be destroyed, so the test reads the tick count and the handle and
  // leaves `owner` alone.
  host.Step(3);
  EXPECT_EQ(ticks, 4) << GetParam().title;
  EXPECT_FALSE(handle.IsRunning()) << GetParam().title;
}

// GoogleTest allows letters, digits and underscores in a parameterized test's name. The titles
// hold spaces and an apostrophe, so the generated names use the index, as in "case0".
INSTANTIATE_TEST_SUITE_P(
    Engine, RoutineStops,
    ::testing::Values(
        StopCase{"stopped by handle", [](Owner* o, const RoutineHandle& h) { o->StopRoutine(h); }},
        StopCase{"all stopped", [](Owner* o, const RoutineHandle&) { o->StopAllRoutines(); }},
        StopCase{"owner destroyed", [](Owner* o, const RoutineHandle&) { Object::Destroy(o->GetGameObject()); }},
        StopCase{"owner component destroyed", [](Owner* o, const RoutineHandle&) { Object::Destroy(o); }},
        StopCase{"owner deactivated", [](Owner* o, const RoutineHandle&) { o->GetGameObject()->SetActive(false); }},
        StopCase{"owner's parent deactivated",
                 [](Owner* o, const RoutineHandle&) {
                   // The owner's own active flag is left as it is; it becomes inactive through the
                   // hierarchy, and that has to end the routine too.
                   o->GetTransform()->Parent()->GetGameObject()->SetActive(false);
                 }}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return "case" + std::to_string(info.index); });

TEST(Routines, DisablingTheOwnerBehaviourKeepsItsRoutinesRunning) {
  TestHost host;
  int ticks = 0;
  auto* owner = MakeOwner();
  owner->StartRoutine(Forever(ticks));
  // Disabling the component differs from deactivating its GameObject, which does stop routines in
  // the cases above. Expected here are 1 tick at the start and 2 from the frames.
  owner->SetEnabled(false);
  host.Step(2);
  EXPECT_EQ(ticks, 3);
}

TEST(Routines, ARoutineCanStopItself) {
  TestHost host;
  int after = 0;
  auto* owner = MakeOwner();
  RoutineHandle self;
  auto body = [&]() -> Routine {
    // This wait lets StartRoutine return and fill `self` first. Without it, the body would pass an
    // empty handle to StopRoutine and go on running.
    co_await NextFrame{};
    owner->StopRoutine(self);
    co_await NextFrame{};
    ++after;
  };
  self = owner->StartRoutine(body());
  host.Step(4);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(self.IsRunning());
}

TEST(Routines, WaitsForConditionsPhasesAndOtherRoutines) {
  TestHost host({.frameTime = 0.1f});
  std::vector<std::string> order;
  bool flag = false;
  struct Late : Behaviour {
    std::vector<std::string>* order;
    void LateUpdate() override {
      // Frames 2 and 3 run LateUpdate as well; without this filter they would add entries and the
      // exact list below would not match.
      if (Time::FrameCount() == 1) order->push_back("late update");
    }
  };
  auto* owner = MakeOwner();
  owner->GetGameObject()->AddComponent<Late>()->order = &order;
  // Coroutine lambdas must outlive their routines: their captures live in them.
  auto endOfFrame = [&]() -> Routine {
    co_await WaitForEndOfFrame{};
    order.push_back("end of frame " + std::to_string(Time::FrameCount()));
  };
  auto fixed = [&]() -> Routine {
    co_await WaitForFixedUpdate{};
    order.push_back(std::string("fixed ") + (Time::InFixedTimeStep() ? "in step" : "outside"));
  };
  auto until = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    order.push_back("until " + std::to_string(Time::FrameCount()));
  };
  owner->StartRoutine(endOfFrame());
  owner->StartRoutine(fixed());
  RoutineHandle waiter = owner->StartRoutine(until());
  auto afterWaiter = [&]() -> Routine {
    // Waits on a routine that was started separately, through its handle, rather than running one
    // nested inside this one.
    co_await waiter;
    order.push_back("after waiter " + std::to_string(Time::FrameCount()));
  };
  owner->StartRoutine(afterWaiter());
  // Frame 1 brings the fixed step, the late update and the end of frame, in that order. Frame 2
  // adds nothing because the flag is still false. The flag set between the steps is seen in frame
  // 3, and the routine awaiting `waiter` follows in that same frame.
  host.Step(2);
  flag = true;
  host.Step(1);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed in step", "late update", "end of frame 1", "until 3",
                                             "after waiter 3"}));
}

// A wait condition that starts routines (enough to move the scheduler's
// list) still resumes its own routine once, and those it started wait for
// the next pass; one that throws stops only its own routine.
TEST(Routines, AWaitConditionThatStartsRoutinesOrThrowsLeavesTheOthersInOrder) {
  TestHost host({.frameTime = 0.1f});
  Quenthal::Testing::LogCapture logs;
  auto* owner = MakeOwner();
  std::vector<std::string> order;
  int started = 0;
  auto marker = [&](int n) -> Routine {
    co_await NextFrame{};
    order.push_back("started " + std::to_string(n));
  };
  auto starter = [&]() -> Routine {
    co_await WaitUntil{[&] {
      if (Time::FrameCount() < 2) return false;
      // Runs inside the scheduler's own pass in frame 2. Each marker goes as far as its NextFrame
      // at once and adds its entry in frame 3. The condition then returns true, so the loop runs a
      // single time.
      for (int i = 0; i < 64; ++i) owner->StartRoutine(marker(started++));
      return true;
    }};
    order.push_back("starter");
  };
  auto thrower = [&]() -> Routine {
    co_await WaitUntil{[]() -> bool {
      // A condition is already tried at the co_await, in StartRoutine. Returning false there moves
      // the throw into the frame 1 pass, with the other two routines waiting beside it.
      if (Time::FrameCount() >= 1) throw std::runtime_error("condition failed");
      return false;
    }};
    order.push_back("thrower");
  };
  auto after = [&]() -> Routine {
    // At 0.1 s a frame this falls due in frame 2, the pass in which `starter` grows the list, so
    // it shows that a routine later in that pass is still reached.
    co_await WaitForSeconds{0.15};
    order.push_back("after");
  };
  owner->StartRoutine(starter());
  owner->StartRoutine(thrower());
  owner->StartRoutine(after());
  host.Step(3);
  ASSERT_EQ(started, 64);
  // One entry from `starter`, one from `after` and 64 markers; `thrower` must add none. It is an
  // ASSERT because the lines below index into the vector.
  ASSERT_EQ(order.size(), 66u);
  EXPECT_EQ(order[0], "starter");
  EXPECT_EQ(order[1], "after");
  EXPECT_EQ(order[2], "started 0");
  EXPECT_EQ(order.back(), "started 63");
}

// Waits on a condition that ends every routine of its scheduler, as a
// teardown does, and then reads what it holds; named before its co_await.
Routine WaitOnATeardown(RoutineScheduler& scheduler, const TimeState& time, std::string note, std::string& seen,
                        bool& resumed) {
  // `note` is captured by value, so the text read after StopEverything lives in the predicate
  // itself. The predicate must therefore stay alive until its call returns, although its routine
  // has been ended.
  const auto teardown = [&scheduler, &time, &seen, note] {
    if (time.frameCount < 1) return false;
    scheduler.StopEverything();
    seen = note;
    return true;
  };
  co_await WaitUntil{teardown};
  resumed = true;
}

// A wait condition that ends every routine finishes its own call on what it
// holds, and nothing is resumed after it.
TEST(Routines, AWaitConditionThatEndsEveryRoutineFinishesItsCall) {
  TimeState time;
  RoutineScheduler scheduler(time);
  // 64 characters are more than the common standard libraries store inside the string object, so
  // each copy owns heap memory, and a read after its release can be caught by a memory checker.
  const std::string note(64, 'n');
  std::string seen;
  bool resumed = false;
  scheduler.Start(nullptr, WaitOnATeardown(scheduler, time, note, seen, resumed));
  // Moves the condition past its early return, so the teardown happens inside Run and not in
  // Start.
  time.frameCount = 1;
  scheduler.Run(RoutineScheduler::Phase::Update);
  EXPECT_EQ(seen, note);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST(Routines, AWaitUntilThatAlreadyHoldsCostsNoFrame) {
  TestHost host;
  bool done = false;
  auto body = [&]() -> Routine {
    co_await WaitUntil{[] { return true; }};
    co_await WaitWhile{[] { return false; }};
    done = true;
  };
  MakeOwner()->StartRoutine(body());
  // No step was made: WaitUntil is met by true and WaitWhile by false on the first try, so the
  // body finishes inside StartRoutine.
  EXPECT_TRUE(done);
}

// Predicates that own what they watch, named before their co_await: each
// owner lets go exactly once.
Routine WaitOnShared(std::shared_ptr<bool> flag, bool& done) {
  // The lambda owns a reference beside the parameter's. Being const and named, it cannot be moved
  // from, so a wait that stores it needs a copy with a reference of its own.
  const auto set = [flag] { return *flag; };
  co_await WaitUntil{set};
  const auto unset = [flag] { return !*flag; };
  co_await WaitWhile{unset};
  done = true;
}

TEST(Routines, AWaitPredicateOwningASharedPointerIsReleasedOnce) {
  TestHost host;
  // With true, both waits pass without suspending; with false, the first one suspends and the
  // routine ends in a later frame. The references must balance on both paths.
  for (const bool already : {true, false}) {
    SCOPED_TRACE(already);
    auto flag = std::make_shared<bool>(already);
    const std::weak_ptr<bool> watch = flag;
    bool done = false;
    Owner* owner = MakeOwner();
    owner->StartRoutine(WaitOnShared(flag, done));
    EXPECT_EQ(done, already);
    *flag = true;
    host.Step(2);
    EXPECT_TRUE(done);
    // Just the test's own pointer may remain. A copy left behind would make the count 2 or more,
    // and one released twice would take away the reference held here.
    EXPECT_EQ(flag.use_count(), 1) << "the predicate and the frame are gone";
    flag.reset();
    EXPECT_TRUE(watch.expired());
    GameObject::Destroy(owner->GetGameObject());
    host.Step();
  }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(Routines, ARunningRoutineKnowsItsOwnHandle) {
  TestHost host;
  RoutineHandle seenInside, seenInNested;
  auto nested = [&]() -> Routine {
    // A nested routine has no handle of its own here: it sees that of the routine passed to
    // StartRoutine.
    seenInNested = Runtime::Require().Routines().CurrentHandle();
    co_return;
  };
  auto body = [&]() -> Routine {
    seenInside = Runtime::Require().Routines().CurrentHandle();
    co_await nested();
    co_await NextFrame{};
  };
  RoutineHandle handle = MakeOwner()->StartRoutine(body());
  EXPECT_TRUE(seenInside == handle);
  EXPECT_TRUE(seenInNested == handle);
  // The routine is still suspended at NextFrame, but the test body is not running inside it, so
  // there is no current handle.
  EXPECT_FALSE(Runtime::Require().Routines().CurrentHandle());
}

}  // namespace
}  // namespace Engine
