#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// Notes the frame of every call of its two methods; Tick may stop its own
// repetition after a number of calls.
class Ticker : public Behaviour {
 public:
  Ticker() {
    RegisterInvocable("Tick", &Ticker::Tick);
    RegisterInvocable("Other", &Ticker::Other);
  }
  void Tick() {
    ticks.push_back(Time::FrameCount());
    if (sink) sink->push_back(Time::FrameCount());
    if (stopAfter > 0 && static_cast<int>(ticks.size()) >= stopAfter) CancelInvoke("Tick");
  }
  void Other() { others.push_back(Time::FrameCount()); }

  std::vector<int64_t> ticks;
  std::vector<int64_t> others;
  int stopAfter = 0;
  // Also notes Tick's calls here, for a test that outlives the ticker.
  std::vector<int64_t>* sink = nullptr;
};

// Asks for a call from inside its update.
class AsksInUpdate : public Ticker {
 public:
  void Update() override {
    if (Time::FrameCount() == 2) Invoke("Tick", 0);
  }
};

Ticker* MakeTicker() { return GameObject::Create("ticker")->AddComponent<Ticker>(); }

TEST(Invoke, ASingleCallComesOnceAtItsTime) {
  TestHost host({.frameTime = 0.1f});
  Ticker* ticker = MakeTicker();
  ticker->Invoke("Tick", 0.5f);
  EXPECT_TRUE(ticker->IsInvoking("Tick"));
  host.Step(4);
  EXPECT_TRUE(ticker->ticks.empty());
  host.Step(10);
  EXPECT_EQ(ticker->ticks, std::vector<int64_t>{5});
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
}

TEST(Invoke, ADelayOfZeroRunsInTheSameFrameWhenAskedBeforeThePassElseInTheNext) {
  TestHost host({.frameTime = 0.1f});
  auto* inUpdate = GameObject::Create("update")->AddComponent<AsksInUpdate>();
  Ticker* outside = MakeTicker();
  host.Step(1);
  outside->Invoke("Tick", 0);  // between frames: the next frame's pass
  host.Step(2);
  EXPECT_EQ(inUpdate->ticks, std::vector<int64_t>{2});
  EXPECT_EQ(outside->ticks, std::vector<int64_t>{2});
}

TEST(Invoke, ARepetitionKeepsItsRateWithoutDriftUntilCancelledInsideItsCall) {
  // 0.3 s frames against a 1 s rate: calls at 0, 1, 2, 3 s fall in frames
  // 1, 4, 7, 10 (the first frame that reaches each time).
  TestHost host({.frameTime = 0.3f});
  Ticker* ticker = MakeTicker();
  ticker->stopAfter = 4;
  ticker->InvokeRepeating("Tick", 0, 1);
  host.Step(30);
  EXPECT_EQ(ticker->ticks, (std::vector<int64_t>{1, 4, 7, 10}));
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
  EXPECT_EQ(host.GetRuntime().Invocations().Count(), 0u);
}

TEST(Invoke, CancelByNameLeavesTheOtherNamesAndCancelAllEndsThem) {
  TestHost host({.frameTime = 0.1f});
  Ticker* ticker = MakeTicker();
  ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
  ticker->InvokeRepeating("Other", 0.1f, 0.1f);
  host.Step(2);
  ticker->CancelInvoke("Tick");
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
  EXPECT_TRUE(ticker->IsInvoking("Other"));
  host.Step(2);
  EXPECT_EQ(ticker->ticks.size(), 2u);
  EXPECT_EQ(ticker->others.size(), 4u);
  ticker->CancelInvoke();
  host.Step(5);
  EXPECT_EQ(ticker->others.size(), 4u);
  EXPECT_FALSE(ticker->IsInvoking("Other"));
}

TEST(Invoke, CallsGoOnWhileDisabledOrInactiveAndStandStillAtTimeScaleZero) {
  TestHost host({.frameTime = 0.1f});
  Ticker* ticker = MakeTicker();
  ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
  ticker->SetEnabled(false);
  host.Step(2);
  ticker->GetGameObject()->SetActive(false);
  host.Step(2);
  EXPECT_EQ(ticker->ticks.size(), 4u);
  Time::SetTimeScale(0);
  host.Step(5);
  Time::SetTimeScale(1);
  EXPECT_EQ(ticker->ticks.size(), 4u);
}

TEST(Invoke, ADestroyedBehaviourIsNeverCalledAgain) {
  TestHost host({.frameTime = 0.1f});
  std::vector<int64_t> calls;
  Ticker* ticker = MakeTicker();
  ticker->sink = &calls;
  Ticker* survivor = MakeTicker();
  ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
  survivor->InvokeRepeating("Tick", 0.1f, 0.1f);
  host.Step(2);
  // Not called from the ask on, though the object only goes at a frame's end.
  Object::Destroy(ticker->GetGameObject());
  host.Step(3);
  EXPECT_EQ(calls, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(survivor->ticks.size(), 5u);
  EXPECT_EQ(host.GetRuntime().Invocations().Count(), 1u);
}

TEST(Invoke, AnUnknownNameOrARateOfZeroSchedulesNothingAndSaysSo) {
  TestHost host;
  Quenthal::Testing::LogCapture log;
  Ticker* ticker = MakeTicker();
  ticker->Invoke("Missing", 0);
  ticker->InvokeRepeating("Tick", 0, 0);
  EXPECT_FALSE(ticker->IsInvoking("Missing"));
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
  EXPECT_TRUE(log.Contains("\"Missing\""));
  EXPECT_TRUE(log.Contains("must be above 0"));
  host.Step(3);
  EXPECT_TRUE(ticker->ticks.empty());
}

}  // namespace
}  // namespace Engine
