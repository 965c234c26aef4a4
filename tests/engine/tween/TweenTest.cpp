#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

constexpr float kTol = 1e-3f;

// `value` is the number most tweens here move.
class TweenTest : public ::testing::Test {
 protected:
  Tween FloatTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Runs frames until `seconds` of game time have passed since the start.
  void StepTo(double seconds) {
    while (host.Clock().Now() < seconds - 1e-6) host.Step();
  }

  TestHost host;  // frames of 0.1 s
  float value = 0;
};

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float delay;
  std::vector<std::pair<double, float>> expected;  // time -> value
  bool completes;
};

TEST_F(TweenTest, DelaysAndLoopsPlaceTheValueInTime) {
  const LoopCase cases[] = {
      {"once", 1, LoopType::Restart, 0, {{0.5, 5}, {1.0, 10}, {1.5, 10}}, true},
      {"delayed", 1, LoopType::Restart, 0.5f, {{0.3, 0}, {1.0, 5}, {1.5, 10}}, true},
      {"restart", 2, LoopType::Restart, 0, {{0.5, 5}, {1.2, 2}, {2.0, 10}}, true},
      {"yoyo", 2, LoopType::Yoyo, 0, {{0.5, 5}, {1.3, 7}, {2.0, 0}}, true},
      {"yoyo delayed", 3, LoopType::Yoyo, 0.5f, {{1.0, 5}, {2.0, 5}, {3.5, 10}}, true},
      {"incremental", 2, LoopType::Incremental, 0, {{0.5, 5}, {1.5, 15}, {2.0, 20}}, true},
      {"forever", -1, LoopType::Restart, 0, {{0.5, 5}, {3.5, 5}, {10.2, 2}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost local;
    float v = 0;
    int completions = 0;
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetDelay(c.delay)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] { ++completions; });
    for (const auto& [time, want] : c.expected) {
      while (local.Clock().Now() < time - 1e-6) local.Step();
      EXPECT_NEAR(v, want, kTol) << "at " << time;
    }
    local.Step(30);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !c.completes);
  }
}

TEST_F(TweenTest, RelativeAndFromTakeTheCurrentValue) {
  value = 2;
  FloatTo(3, 1).SetRelative();
  StepTo(1.0);
  EXPECT_NEAR(value, 5, kTol);

  value = 2;
  FloatTo(8, 1).From();
  EXPECT_EQ(value, 8) << "a from-tween shows its start at once";
  StepTo(1.5);
  EXPECT_NEAR(value, 5, kTol);
  StepTo(2.0);
  EXPECT_NEAR(value, 2, kTol);

  value = 2;
  FloatTo(3, 1).From(true);
  EXPECT_EQ(value, 5);
  StepTo(3.0);
  EXPECT_NEAR(value, 2, kTol);
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyUnscaledTweensRun) {
  float unscaled = 0;
  FloatTo(10, 1);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  host.Step(2);
  Time::SetTimeScale(0);
  const float before = value;
  host.Step(5);
  EXPECT_NEAR(value, before, 1e-6f);
  EXPECT_NEAR(unscaled, 7, kTol);
  Time::SetTimeScale(0.5f);
  host.Step(2);
  EXPECT_NEAR(value, before + 1, kTol);
}

TEST_F(TweenTest, KillByIdStopsOnlyThatId) {
  float a = 0, b = 0, c = 0, d = 0;
  GameObject* owner = GameObject::Create("owner");
  auto make = [](float& v) { return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0f); };
  make(a).SetId("a");
  make(b).SetId("b");
  make(c).SetId(7);
  make(d).SetId(owner->GetTransform());
  host.Step(2);
  EXPECT_EQ(Tweens::Kill("a"), 1);
  EXPECT_EQ(Tweens::Kill(7), 1);
  EXPECT_EQ(Tweens::Kill("missing"), 0);
  const float a2 = a, c2 = c, b2 = b, d2 = d;
  host.Step(2);
  EXPECT_EQ(a, a2);
  EXPECT_EQ(c, c2);
  EXPECT_GT(b, b2);
  EXPECT_GT(d, d2);
  EXPECT_FALSE(Tweens::IsTweening("a"));
  EXPECT_TRUE(Tweens::IsTweening("b"));
  EXPECT_TRUE(Tweens::IsTweening(owner->GetTransform()));
  EXPECT_EQ(Tweens::Kill(owner->GetTransform()), 1);
  EXPECT_FALSE(Tweens::IsTweening(owner->GetTransform()));
}

TEST_F(TweenTest, KillByTargetStopsTheTweensOfThatObject) {
  Transform* one = GameObject::Create("one")->GetTransform();
  Transform* two = GameObject::Create("two")->GetTransform();
  Tweens::MoveX(one, 10, 1);
  Tweens::Scale(one, 2, 1);
  FloatTo(10, 1).SetTarget(one);
  Tweens::MoveX(two, 10, 1);
  host.Step(1);
  EXPECT_EQ(Tweens::Kill(one), 3);
  const float x1 = one->Position().x;
  host.Step(3);
  EXPECT_EQ(one->Position().x, x1);
  EXPECT_GT(two->Position().x, x1);
}

TEST_F(TweenTest, CompleteAllRunsEachCompletionOnce) {
  int done1 = 0, done2 = 0, endless = 0, kills = 0;
  float other = 0;
  FloatTo(10, 2).OnComplete([&] { ++done1; }).OnKill([&] { ++kills; });
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f)
      .SetDelay(3)
      .SetAutoKill(false)
      .OnComplete([&] { ++done2; });
  Tween loop = Tweens::DelayedCall(0.5f, [] {}).SetLoops(-1).OnComplete([&] { ++endless; });
  host.Step(1);
  EXPECT_EQ(Tweens::CompleteAll(), 3);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(other, 4);
  EXPECT_EQ(done1, 1);
  EXPECT_EQ(done2, 1);
  EXPECT_EQ(kills, 1);
  Tweens::CompleteAll();
  host.Step(40);
  EXPECT_EQ(done1, 1);
  EXPECT_EQ(done2, 1);
  EXPECT_EQ(endless, 0);
  EXPECT_TRUE(loop.IsPlaying()) << "an endless loop has no end to complete";
  EXPECT_EQ(Tweens::ActiveCount(), 2) << "the endless loop and the one kept alive";
}

TEST_F(TweenTest, CallbacksRunInOrder) {
  std::vector<std::string> log;
  FloatTo(10, 0.5f)
      .SetDelay(0.2f)
      .SetLoops(2)
      .OnPlay([&] { log.push_back("play"); })
      .OnStart([&] { log.push_back("start@" + std::to_string(host.GetRuntime().GetTime().frameCount)); })
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  host.Step(20);
  const std::vector<std::string> want = {"play", "start@2", "step", "step", "complete", "kill"};
  EXPECT_EQ(log, want);
}

TEST_F(TweenTest, UpdateCallbackRunsEachFrameWhileRunning) {
  int updates = 0;
  FloatTo(10, 0.5f).OnUpdate([&] { ++updates; });
  host.Step(10);
  EXPECT_EQ(updates, 5);
}

TEST_F(TweenTest, CompleteAndKillById) {
  std::vector<std::string> log;
  FloatTo(10, 1).SetId("x").OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
  host.Step(1);
  EXPECT_EQ(Tweens::Kill("x", true), 1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));

  log.clear();
  FloatTo(20, 1).SetId("y").SetAutoKill(false).OnComplete([&] { log.push_back("complete"); });
  EXPECT_EQ(Tweens::Complete("y"), 1);
  EXPECT_EQ(value, 20);
  EXPECT_TRUE(Tweens::IsTweening("y")) << "kept alive after its end";
  EXPECT_FALSE(Tweens::IsTweening("y", true)) << "but no longer playing";
  Tweens::Complete("y");
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, PauseAndPlay) {
  Tween t = FloatTo(10, 1).SetId("p");
  host.Step(2);
  t.Pause();
  host.Step(3);
  EXPECT_NEAR(value, 2, kTol);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  host.Step(1);
  EXPECT_NEAR(value, 3, kTol);
  EXPECT_EQ(Tweens::Pause("p"), 1);
  host.Step(1);
  EXPECT_NEAR(value, 3, kTol);
  Tweens::PlayAll();
  host.Step(1);
  EXPECT_NEAR(value, 4, kTol);
  Tweens::PauseAll();
  host.Step(1);
  EXPECT_NEAR(value, 4, kTol);
  Tweens::Play("p");
  host.Step(1);
  EXPECT_NEAR(value, 5, kTol);
}

// A caller that stops the whole game for a while must give back only what it
// stopped: a tween its owner paused stays paused, one killed meanwhile stays
// dead, and tweens inside a sequence move with their sequence.
TEST_F(TweenTest, PausePlayingGivesBackExactlyWhatItStopped) {
  float owned = 0, killed = 0, nested = 0;
  Tween running = FloatTo(10, 1);
  Tween pausedByOwner =
      Tweens::To([&] { return owned; }, [&](float v) { owned = v; }, 10.0f, 1).SetEase(Ease::Linear).Pause();
  Tween doomed = Tweens::To([&] { return killed; }, [&](float v) { killed = v; }, 10.0f, 1).SetEase(Ease::Linear);
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(
      Tweens::To([&] { return nested; }, [&](float v) { nested = v; }, 10.0f, 1).SetEase(Ease::Linear));
  Tween done = FloatTo(10, 0.1f).SetAutoKill(false);
  host.Step(2);
  ASSERT_TRUE(done.IsComplete());

  const std::vector<Tween> stopped = Tweens::PausePlaying();
  EXPECT_EQ(stopped.size(), 3u) << "the running tween, the doomed one and the sequence";
  host.Step(3);
  EXPECT_NEAR(value, 2, kTol);
  EXPECT_NEAR(nested, 2, kTol);
  doomed.Kill();

  EXPECT_EQ(Tweens::Play(stopped), 2);
  host.Step(1);
  EXPECT_NEAR(value, 3, kTol);
  EXPECT_NEAR(nested, 3, kTol);
  EXPECT_FALSE(pausedByOwner.IsPlaying());
  EXPECT_FLOAT_EQ(owned, 0);
  EXPECT_NEAR(killed, 2, kTol);
  EXPECT_EQ(Tweens::Play(stopped), 0) << "nothing left to give back";
}

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromThatFrame) {
  struct Starter : Behaviour {
    float* out = nullptr;
    bool made = false;
    void Update() override {
      if (made) return;
      made = true;
      Tweens::To([this] { return *out; }, [this](float v) { *out = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    }
  };
  host.Step(3);  // t = 0.3
  GameObject::Create("starter")->AddComponent<Starter>()->out = &value;
  host.Step(1);  // made at t = 0.4
  EXPECT_EQ(value, 0);
  StepTo(0.9);
  EXPECT_NEAR(value, 5, kTol);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0, realCalls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Tweens::DelayedCall(0.5f, [&] { ++realCalls; }, true);
  Time::SetTimeScale(0.5f);
  host.Step(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(realCalls, 1);
  host.Step(5);
  EXPECT_EQ(calls, 1);
  host.Step(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueKinds) {
  int whole = 0;
  Color colour{0, 0, 0, 1};
  Color faded{0.2f, 0.4f, 0.6f, 1};
  Vector2 v2;
  Vector3 v3;
  Tweens::To([&] { return whole; }, [&](int v) { whole = v; }, 3, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
  Tweens::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, -4), 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(1, 2, 3), 1.0f).SetEase(Ease::Linear);
  StepTo(0.5);
  EXPECT_EQ(whole, 2) << "1.5 rounds half to even";
  EXPECT_NEAR(colour.r, 0.5f, kTol);
  EXPECT_NEAR(colour.g, 0.25f, kTol);
  EXPECT_NEAR(colour.a, 0.5f, kTol);
  faded.r = 0.9f;  // changed by someone else meanwhile: the alpha tween leaves it
  StepTo(0.7);
  EXPECT_NEAR(faded.a, 0.3f, kTol);
  EXPECT_EQ(faded.r, 0.9f);
  EXPECT_NEAR(v2.y, -2.8f, kTol);
  EXPECT_NEAR(v3.z, 2.1f, kTol);
  StepTo(1.0);
  EXPECT_EQ(whole, 3);
}

TEST_F(TweenTest, TransformTargets) {
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform()->SetLocalPosition({100, 0, 0});
  Transform* t = GameObject::Create("child", parent->GetTransform())->GetTransform();
  t->SetLocalPosition({1, 2, 3});
  Tweens::MoveX(t, 110, 1).SetEase(Ease::Linear);       // world x 101 -> 110
  Tweens::LocalMoveY(t, 12, 1).SetEase(Ease::Linear);   // local y 2 -> 12
  Tweens::ScaleX(t, 3, 1).SetEase(Ease::Linear);
  Tweens::LocalRotate(t, 90, 1).SetEase(Ease::Linear);
  StepTo(0.5);
  EXPECT_NEAR(t->Position().x, 105.5f, kTol);
  EXPECT_NEAR(t->LocalPosition().y, 7, kTol);
  EXPECT_NEAR(t->LocalPosition().z, 3, kTol);
  EXPECT_NEAR(t->LocalScale().x, 2, kTol);
  EXPECT_NEAR(t->LocalScale().y, 1, kTol);
  EXPECT_NEAR(t->LocalEulerZ(), 45, kTol);
  StepTo(1.0);
  EXPECT_NEAR(t->LocalPosition().x, 10, kTol);

  Transform* w = GameObject::Create("world")->GetTransform();
  Tweens::Move(w, {4, 4, 0}, 1).SetEase(Ease::Linear);
  Tweens::Scale(w, 0.5f, 1).SetEase(Ease::Linear);
  Tweens::Rotate(w, -30, 1).SetEase(Ease::Linear);
  StepTo(2.0);
  EXPECT_NEAR(w->Position().y, 4, kTol);
  EXPECT_NEAR(w->LocalScale().z, 0.5f, kTol);
  EXPECT_NEAR(w->EulerZ(), -30, kTol);
}

TEST_F(TweenTest, AdditiveTweensAddUp) {
  Transform* t = GameObject::Create("t")->GetTransform();
  t->SetLocalEulerZ(10);
  Tweens::BlendableRotateBy(t, 30, 1).SetEase(Ease::Linear);
  Tweens::BlendableRotateBy(t, 60, 0.5f).SetEase(Ease::OutQuad);
  Tweens::BlendableLocalMoveBy(t, {5, 0, 0}, 1);
  StepTo(0.5);
  t->SetLocalPosition(t->LocalPosition() + Vector3(0, 7, 0));  // moved by other code meanwhile
  StepTo(1.0);
  EXPECT_NEAR(t->LocalEulerZ(), 100, kTol);
  EXPECT_NEAR(t->LocalPosition().x, 5, kTol);
  EXPECT_NEAR(t->LocalPosition().y, 7, kTol);
}

TEST_F(TweenTest, SnappingRoundsTheValuesShown) {
  Transform* t = GameObject::Create("t")->GetTransform();
  Tweens::LocalMove(t, {10, 0, 0}, 1, true).SetEase(Ease::Linear);
  StepTo(0.3);
  EXPECT_EQ(t->LocalPosition().x, 3);
  host.Step(1);
  EXPECT_EQ(t->LocalPosition().x, 4);
  FloatTo(1, 1).SetSnapping();
  StepTo(1.7);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensWithoutCallbacks) {
  GameObject* object = GameObject::Create("doomed");
  Transform* t = object->GetTransform();
  int callbacks = 0;
  Tween move = Tweens::MoveX(t, 10, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Tween custom = FloatTo(10, 1).SetTarget(t).OnUpdate([&] { ++callbacks; });
  float other = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::LocalMoveY(t, 5, 1))
                   .Join(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
                             .SetEase(Ease::Linear));
  host.Step(2);
  callbacks = 0;
  Object::Destroy(object);
  host.Step(10);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(custom.IsActive());
  EXPECT_NEAR(other, 10, kTol) << "the rest of a sequence plays on";
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A screen destroyed during its exit: the later steps of its sequence move
// transforms that are gone by the time the sequence reaches them.
TEST_F(TweenTest, ASequenceReachingATweenWhoseTargetWentBeforeItStartedSkipsIt) {
  GameObject* object = GameObject::Create("doomed");
  float other = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 2.0f)
                               .SetEase(Ease::Linear))
                   .Insert(1, Tweens::LocalMoveY(object->GetTransform(), 5, 1))
                   .Insert(1, Tweens::ScaleX(object->GetTransform(), 2, 1));
  host.Step(2);
  Object::Destroy(object);
  StepTo(3);
  EXPECT_NEAR(other, 10, kTol) << "the rest of the sequence plays on";
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringAnUpdate) {
  float b = 0, later = 0;
  int updates = 0, laterStarts = 0;
  Tween self;
  self = FloatTo(10, 1).OnUpdate([&] {
    if (++updates == 2) {
      self.Kill();                 // itself
      Tweens::Kill("b");           // one that runs after it this frame
      Tweens::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 0.1f).OnStart([&] { ++laterStarts; });
    }
  });
  Tweens::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).SetId("b");
  host.Step(1);
  const float b1 = b;
  host.Step(1);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(b, b1) << "killed before its turn in the same frame";
  EXPECT_EQ(laterStarts, 0) << "a tween made during the pass waits for the next frame";
  host.Step(2);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(laterStarts, 1);
  EXPECT_EQ(later, 1);

  // Completing or killing everything from inside a completion.
  int completions = 0;
  FloatTo(1, 0.1f).OnComplete([&] {
    ++completions;
    Tweens::CompleteAll();
    Tweens::KillAll(true);
  });
  FloatTo(2, 5).OnComplete([&] { ++completions; });
  host.Step(3);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackThatThrowsIsReportedAndTheRestRun) {
  std::vector<std::string> logged;
  auto old = Debug::SetSink([&](LogType, std::string_view m) { logged.emplace_back(m); });
  int completions = 0;
  FloatTo(1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  FloatTo(1, 0.1f).OnComplete([&] { ++completions; });
  host.Step(2);
  Debug::SetSink(old);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(logged.empty());
}

TEST_F(TweenTest, TheSystemJoinsOnFirstUseEvenFromAnotherSystemsHook) {
  struct Input : FrameSystem {
    float* out = nullptr;
    bool made = false;
    void OnInput() override {
      if (made) return;
      made = true;
      Tweens::To([this] { return *out; }, [this](float v) { *out = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    }
  };
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(host.GetRuntime().GetSystem<TweenSystem>(), nullptr);
  struct Quiet : FrameSystem {};
  host.GetRuntime().AddSystem(std::make_unique<Input>())->out = &value;
  host.GetRuntime().AddSystem(std::make_unique<Quiet>());  // one more system after it in the pass
  host.Step(1);
  ASSERT_NE(host.GetRuntime().GetSystem<TweenSystem>(), nullptr);
  host.Step(2);
  EXPECT_NEAR(value, 1, kTol);
  EXPECT_EQ(&Tweens::Install(host.GetRuntime()), host.GetRuntime().GetSystem<TweenSystem>());
}

TEST_F(TweenTest, HandlesStaySafe) {
  Tween empty;
  empty.SetId("x").SetEase(Ease::InBack).Kill();
  EXPECT_FALSE(empty.IsActive());
  Tween none = Tweens::MoveX(nullptr, 1, 1);
  EXPECT_FALSE(none);
  Tween t = FloatTo(1, 0.1f);
  host.Step(3);
  EXPECT_FALSE(t.IsActive());
  t.Play().Pause().Complete();
  t.Kill(true);
  EXPECT_EQ(t.Duration(), 0.1f);
  EXPECT_EQ(Tweens::Kill("x"), 0);
}

TEST_F(TweenTest, OddTimesAreReadSafely) {
  float nan = std::nanf("");
  int steps = 0;
  Tween a = FloatTo(5, nan).SetDelay(nan);  // reads as no time at all
  Tween b = FloatTo(5, 1e-9f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  Sequence s = Tweens::NewSequence().AppendInterval(nan).Append(FloatTo(1, 1e-9f)).SetLoops(-1, LoopType::Yoyo);
  Tween shake = Tweens::ShakePosition(GameObject::Create("s")->GetTransform(), nan, 1.0f);
  host.Step(3);
  EXPECT_FALSE(a.IsActive());
  EXPECT_GT(steps, 0);
  EXPECT_LE(steps, 3 * 1000);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_FALSE(shake.IsActive());
}

}  // namespace
}  // namespace Engine
