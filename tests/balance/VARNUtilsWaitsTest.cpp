/*
 * Checks when the waits of VARNUtils call back, on a test host whose frames last 0.1 s, so that a
 * length in seconds reads as a number of frames. A typical test starts a wait on `owner`, steps
 * the host and looks at `calls`, where the callback from Record() puts the frame it ran in.
 * Game-time waits follow the time scale, real-time waits do not, and the job and animation waits
 * end on a condition. Further tests cover a host that is null, inactive or destroyed, and empty
 * callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/VARNUtils.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

struct Host : Engine::Behaviour {};

class VARNUtilsWaits : public ::testing::Test {
 protected:
  Engine::TestHost host{{.frameTime = 0.1f}};
  // Members are initialized in the order of their declaration, so the test host is up before this
  // object is created.
  Host* owner = Engine::GameObject::Create("host")->AddComponent<Host>();
  std::vector<int64_t> calls;  // frame of each callback

  VARNUtils::Action Record() {
    // The frame is read when the callback runs, not when the wait starts.
    return [this] { calls.push_back(Engine::Time::FrameCount()); };
  }
};

TEST_F(VARNUtilsWaits, GameTimeWaitCallsBackOnceTheSecondsHavePassed) {
  VARNUtils::WaitForSecondsGlobal(owner, 0.5f, Record());
  // Four frames make 0.4 s, short of the 0.5 s; the fifth reaches it, and ten more show that the
  // callback does not repeat.
  host.Step(4);
  EXPECT_TRUE(calls.empty());
  host.Step(1);
  EXPECT_EQ(calls, std::vector<int64_t>{5});
  host.Step(10);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(VARNUtilsWaits, ZeroSecondsOfGameTimeStillWaitsForALaterFrame) {
  VARNUtils::WaitForSecondsGlobal(owner, 0.0f, Record());
  // A real-time wait of zero would already have called back by now.
  EXPECT_TRUE(calls.empty());
  host.Step(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(VARNUtilsWaits, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
  Engine::Time::SetTimeScale(0);
  int scaled = 0, real = 0;
  VARNUtils::WaitForSecondsGlobal(owner, 0.3f, [&] { ++scaled; });
  VARNUtils::WaitForSecondsGlobalReal(owner, 0.3f, [&] { ++real; });
  host.Step(2);
  EXPECT_EQ(real, 0);
  host.Step(1);
  EXPECT_EQ(real, 1);
  host.Step(20);
  EXPECT_EQ(scaled, 0);
  // After 23 frames at scale zero the game-time wait has not advanced, so its whole 0.3 s, three
  // frames, is still to run.
  Engine::Time::SetTimeScale(1);
  host.Step(3);
  EXPECT_EQ(scaled, 1);
}

TEST_F(VARNUtilsWaits, RealTimeWaitOfZeroOrLessCallsBackInsideTheStartingCall) {
  VARNUtils::WaitForSecondsGlobalReal(owner, 0.0f, Record());
  EXPECT_EQ(calls.size(), 1u);
  VARNUtils::WaitForSecondsGlobalReal(owner, -1.0f, Record());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(VARNUtilsWaits, ParameterWaitHandsTheValueOver) {
  std::string got;
  VARNUtils::WaitForSecondsGlobalParam<std::string>(
      owner, 0.2f, Engine::Delegate<void(std::string)>([&](std::string value) { got = value; }), "reward");
  host.Step(2);
  EXPECT_EQ(got, "reward");
}

TEST_F(VARNUtilsWaits, JobIsAskedFromTheNextFrameOnceEachFrameUntilDone) {
  int asked = 0;
  // The predicate counts its own calls and turns true on the third, so the callback comes in frame
  // 3, the same frame as that answer.
  VARNUtils::WaitUntilJobFinished(owner, [&] { return ++asked == 3; }, Record());
  EXPECT_EQ(asked, 0);
  host.Step(1);
  EXPECT_EQ(asked, 1);
  host.Step(2);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(calls, std::vector<int64_t>{3});
  host.Step(3);
  EXPECT_EQ(asked, 3);
}

TEST_F(VARNUtilsWaits, AnimationWaitEndsWhenThePlayerStops) {
  auto* animation = owner->GetGameObject()->AddComponent<Engine::Animation>();
  auto clip = Engine::AnimationClip::Create("Swing", 0.35f, Engine::WrapMode::Once);
  animation->AddClip(clip);
  ASSERT_TRUE(animation->Play("Swing"));
  VARNUtils::WaitForAnimationGlobal(owner, animation, Record());
  // Two frames cover 0.2 s of the 0.35 s clip, so it is still playing; the limit of ten frames
  // keeps a wait that never ends from hanging the test.
  host.Step(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(host.RunUntil([&] { return !calls.empty(); }, 10));
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(VARNUtilsWaits, WaitsEndSilentlyWithTheirHost) {
  VARNUtils::WaitForSecondsGlobal(owner, 0.2f, Record());
  VARNUtils::WaitForSecondsGlobalReal(owner, 0.2f, Record());
  owner->GetGameObject()->SetActive(false);
  host.Step(5);
  // Activating the object again must not revive the waits: the five frames that follow are well
  // past their 0.2 s.
  owner->GetGameObject()->SetActive(true);
  host.Step(5);
  EXPECT_TRUE(calls.empty());

  VARNUtils::WaitForSecondsGlobal(owner, 0.2f, Record());
  Engine::Object::Destroy(owner->GetGameObject());
  host.Step(5);
  EXPECT_TRUE(calls.empty());
}

TEST_F(VARNUtilsWaits, NoHostOrAnInactiveHostStartsNothingAndSaysSo) {
  Testing::LogCapture log;
  // A real-time wait of zero calls back inside the starting call, so a wait that did start would
  // show in `calls` without a step.
  VARNUtils::WaitForSecondsGlobalReal(nullptr, 0.0f, Record());
  owner->GetGameObject()->SetActive(false);
  VARNUtils::WaitForSecondsGlobalReal(owner, 0.0f, Record());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 2u);
}

TEST_F(VARNUtilsWaits, AMissingCallbackEndsTheWaitQuietly) {
  VARNUtils::WaitForSecondsGlobal(owner, 0.1f, {});
  VARNUtils::WaitUntilJobFinished(owner, {}, {});
  host.Step(3);
  // A wait that kept running for want of a callback would still be counted here.
  EXPECT_EQ(host.GetRuntime().Routines().Count(), 0u);
}

TEST_F(VARNUtilsWaits, RealSecondsWithoutCallbackCanBeAwaited) {
  // A coroutine lambda reads its captures through the closure object, so `body` must be a named
  // local that outlives the routine; a temporary closure would be gone by the first resume.
  auto body = [&]() -> Engine::Routine {
    co_await VARNUtils::WaitForRealSeconds(0.3f);
    calls.push_back(Engine::Time::FrameCount());
  };
  owner->StartRoutine(body());
  host.Step(5);
  EXPECT_EQ(calls, std::vector<int64_t>{3});
}

}  // namespace
}  // namespace Quenthal
