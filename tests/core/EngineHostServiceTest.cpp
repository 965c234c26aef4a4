/*
 * Drives an EngineHostService frame by frame on a test host and checks when its delayed calls,
 * routines and frame events run. The fixture starts the service before each test and stops it
 * afterwards; a test makes its requests, steps the host and compares frame numbers or the recorded
 * order. Time moves only through host.Step, so the expected frames follow from the frame time and
 * the delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineHostService.h"
#include "core/threading/ThreadUtility.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::EngineHost::EngineHostService;

class EngineHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::RegisterFrameworkTypes();
    service = std::make_unique<EngineHostService>();
    service->Initialize();
  }
  // A test may have stopped the service itself, so it is stopped here only if it still runs.
  void TearDown() override {
    if (service->IsInitialized()) service->Deinitialize();
  }
  // Declared before service, so the host is destroyed after it. The 0.1 s frame is what the
  // expected frame numbers below are worked out from.
  Engine::TestHost host{{.frameTime = 0.1f}};
  std::unique_ptr<EngineHostService> service;
};

TEST_F(EngineHostTest, DelayedCallsCountScaledOrRealFrameTime) {
  struct Case {
    const char* title;
    float timeScale;
    bool realtime;
    int64_t expectedFrame;  // -1: never
  };
  // A request between frames counts the last frame's time as its own.
  host.Step(1);
  // With 0.1 s already counted at the request, four more frames reach 0.5 s and the call comes on
  // the frame after, the fifth. At time scale 0 the scaled sum stops growing, while real time
  // still gives 5.
  for (const Case& c : {Case{"scaled", 1, false, 5}, Case{"scaled at time scale 0", 0, false, -1},
                        Case{"real time at time scale 0", 0, true, 5}}) {
    Engine::Time::SetTimeScale(c.timeScale);
    const int64_t start = Engine::Time::FrameCount();
    int64_t firedAt = -1;
    EngineHostService::Callback callback = [&] { firedAt = Engine::Time::FrameCount() - start; };
    if (c.realtime) {
      service->InvokeAfterRealtime(callback, 0.5f);
    } else {
      service->InvokeAfter(callback, 0.5f);
    }
    host.Step(20);
    EXPECT_EQ(firedAt, c.expectedFrame) << c.title;
    // The callback refers to locals of this pass of the loop, so a call that has not fired must
    // not outlive it.
    service->CancelInvokeAfter(callback);  // leaves nothing pending for the next case
  }
}

TEST_F(EngineHostTest, ASecondRequestWithTheSameCallbackIsTheOneCancelled) {
  std::vector<int64_t> calls;
  EngineHostService::Callback callback = [&] { calls.push_back(Engine::Time::FrameCount()); };
  host.Step(1);
  // Asked after frame 1 with 0.1 s counted, the 0.2 s delay is reached in frame 2 and fires in
  // frame 3. The cancelled 0.4 s request would have added a second entry in frame 5.
  service->InvokeAfter(callback, 0.2f);
  service->InvokeAfter(callback, 0.4f);
  service->CancelInvokeAfter(callback);
  host.Step(10);
  EXPECT_EQ(calls, std::vector<int64_t>{3});
  Quenthal::Testing::LogCapture log;
  // The first request has fired and the second is gone, so there is nothing left to cancel and the
  // service only logs it.
  service->CancelInvokeAfter(callback);
  EXPECT_TRUE(log.Contains("Could not find delegate. Impossible to cancel invokation."));
}

TEST_F(EngineHostTest, TheFrameOfTheRequestCountsTowardsTheDelay) {
  // Asked during a frame of 0.25 s for 0.5 s, then frames of 0.125 s:
  // 0.25 + 0.125 + 0.125 reaches the delay two frames later, so the call
  // comes on the third frame after the request.
  host.SetFrameTime(0.25f);
  int64_t requestedAt = -1, firedAt = -1;
  // The outer call with delay 0 is a way to get inside frame 1, so that the inner request is made
  // during a frame and not between two.
  service->InvokeAfter([&] {
    requestedAt = Engine::Time::FrameCount();
    service->InvokeAfter([&] { firedAt = Engine::Time::FrameCount(); }, 0.5f);
  }, 0);
  host.Step(1);
  ASSERT_EQ(requestedAt, 1);
  host.SetFrameTime(0.125f);
  host.Step(10);
  EXPECT_EQ(firedAt - requestedAt, 3);
}

TEST_F(EngineHostTest, ADurationOfZeroFiresOnTheNextFrame) {
  int64_t firedAt = -1;
  service->InvokeAfter([&] { firedAt = Engine::Time::FrameCount(); }, 0);
  host.Step(3);
  EXPECT_EQ(firedAt, 1);
}

// Never ends by itself, so a test has to stop it. The coroutine keeps a reference to frames, which
// must outlive the routine.
Engine::Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await Engine::NextFrame{};
  }
}

Engine::Routine Short(bool& done) {
  co_await Engine::NextFrame{};
  done = true;
}

TEST_F(EngineHostTest, RoutinesWithCompletionsAndStops) {
  bool done = false;
  std::vector<bool> completions;
  auto handle = service->StartRoutine(Short(done), [&](Engine::RoutineHandle h) { completions.push_back(!h.IsRunning()); });
  host.Step(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(completions.size(), 1u);

  int frames = 0;
  int completed = 0;
  auto stopped = service->StartRoutine(CountFrames(frames), [&](Engine::RoutineHandle) { ++completed; });
  host.Step(2);
  // Stopping is not completing: the counter stands still from here on and the completion callback
  // is not called.
  service->StopRoutine(stopped);
  const int atStop = frames;
  host.Step(3);
  EXPECT_EQ(frames, atStop);
  EXPECT_EQ(completed, 0);
}

TEST_F(EngineHostTest, NothingRunsAfterDeinitialize) {
  int frames = 0;
  auto running = service->StartRoutine(CountFrames(frames));
  service->Deinitialize();
  host.Step(2);
  EXPECT_FALSE(running.IsRunning());
  // A stopped service takes no new routine and returns a handle that tests false.
  EXPECT_FALSE(service->StartRoutine(CountFrames(frames)));
  EXPECT_EQ(service->Behaviour(), nullptr);
}

TEST_F(EngineHostTest, FrameSubscribersRunBeforeTheWorkQueuedForThatFrame) {
  std::vector<std::string> order;
  service->FrameUpdate() += [&] { order.push_back("update " + std::to_string(Engine::Time::FrameCount())); };
  service->LateFrameUpdate() += [&] { order.push_back("late " + std::to_string(Engine::Time::FrameCount())); };
  std::thread worker([&] {
    Orvandel::Utility::ThreadUtility::ExecuteOnMainThread(
        [&] { order.push_back("queued " + std::to_string(Engine::Time::FrameCount())); });
  });
  // Joining before the step makes sure the action is already queued when frame 1 begins, and that
  // no other thread touches order during the frame.
  worker.join();
  host.Step(1);
  EXPECT_EQ(order, (std::vector<std::string>{"update 1", "queued 1", "late 1"}));
}

TEST_F(EngineHostTest, PauseFocusAndQuitAreRelayed) {
  std::vector<std::string> seen;
  service->ApplicationPause() += [&](bool p) { seen.push_back(p ? "paused" : "resumed"); };
  service->ApplicationFocus() += [&](bool f) { seen.push_back(f ? "focus" : "no focus"); };
  service->ApplicationQuit() += [&] { seen.push_back("quit"); };
  host.Step(1);
  host.GetRuntime().SetPaused(true);
  host.GetRuntime().SetFocused(false);
  host.GetRuntime().Shutdown();
  // The step before the three changes adds nothing to the list, and each change is relayed once.
  EXPECT_EQ(seen, (std::vector<std::string>{"paused", "no focus", "quit"}));
}

}  // namespace
