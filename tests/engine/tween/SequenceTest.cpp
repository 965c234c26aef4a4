/*
 * Builds sequences of tweens and callbacks, steps a test host frame by frame, and compares the
 * moved numbers or the recorded calls with values worked out from the timeline. A default frame is
 * 0.1 s, so expected frame numbers and times convert directly. Each sequence is composed before
 * its first step, because once it runs it takes no more entries. Later tests cover completing,
 * killing and nesting, callbacks that act on their own sequence, and when the memory behind a
 * sequence is released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

constexpr float kTol = 1e-3f;

// Two numbers that the sequences below move, linearly unless a case says otherwise.
struct Values {
  // The tweens made below reach these fields through a captured this, so a Values object must stay
  // in place while the host steps.
  float x = 0, y = 0;
  // No start value is passed: it comes from the getter when the tween begins, which lets a second
  // X carry on from where the first one ended.
  Tween X(float end, float duration) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
  Tween Y(float end, float duration) {
    return Tweens::To([this] { return y; }, [this](float v) { y = v; }, end, duration).SetEase(Ease::Linear);
  }
};

// Expected values at a host time in seconds. Times count from the first frame, not from the start
// of a pass, and must rise within a case because the clock only moves forward.
struct Check {
  double time;
  float x, y;
};

struct CompositionCase {
  const char* name;
  std::function<void(Sequence&, Values&)> build;
  std::vector<Check> checks;
  // Leaves out the sequence's own loops and delay but counts those of the tweens inside: a 0.5 s
  // delay, 1 s of x and 1 s of y make 2.5.
  float duration;  // of one pass
};

// Advances in whole frames until the clock reaches the given time. The small slack keeps a sum of
// frame times that lands just under the target from costing one frame too many.
void StepTo(TestHost& host, double seconds) {
  while (host.Clock().Now() < seconds - 1e-6) host.Step();
}

TEST(SequenceTest, CompositionPlacesEveryTweenInTime) {
  // The last case fits two 0.05 s tweens into a single 0.1 s frame. Both must still finish in
  // order, so that the third starts from 20 and reads 10 at 0.6 s.
  const CompositionCase cases[] = {
      {"append after append",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).Append(v.X(20, 1)); },
       {{0.5, 5, 0}, {1.5, 15, 0}, {2.0, 20, 0}, {3.0, 20, 0}}, 2},
      {"join starts with the last appended",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).Append(v.X(20, 1)).Join(v.Y(4, 0.5f)); },
       {{0.5, 5, 0}, {1.3, 13, 2.4f}, {1.5, 15, 4}, {2.0, 20, 4}}, 2},
      {"insert at a time",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).Insert(0.5f, v.Y(10, 1)); },
       {{0.5, 5, 0}, {1.0, 10, 5}, {1.5, 10, 10}}, 1.5f},
      {"an interval is a pause",
       [](Sequence& s, Values& v) { s.AppendInterval(0.5f).Append(v.X(10, 1)); },
       {{0.5, 0, 0}, {1.0, 5, 0}, {1.5, 10, 0}}, 1.5f},
      {"a join after an interval starts with the interval",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).AppendInterval(0.5f).Join(v.Y(10, 1)); },
       {{1.0, 10, 0}, {1.5, 10, 5}, {2.0, 10, 10}}, 2},
      {"a delay is part of the tween's place",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1).SetDelay(0.5f)).Append(v.Y(10, 1)); },
       {{0.5, 0, 0}, {1.0, 5, 0}, {2.0, 10, 5}}, 2.5f},
      {"prepend moves the rest later",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).Prepend(v.Y(10, 1)); },
       {{0.5, 0, 5}, {1.5, 5, 10}, {2.0, 10, 10}}, 2},
      {"prepended interval",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).PrependInterval(1); },
       {{1.0, 0, 0}, {1.5, 5, 0}}, 2},
      {"back and forth",
       [](Sequence& s, Values& v) {
         // The way back replays the timeline from its end: 2.5 s is position 4 - 2.5 = 1.5, so x
         // is 15 and y is 5 again.
         s.Append(v.X(10, 1)).Append(v.X(20, 1)).Join(v.Y(10, 1)).SetLoops(2, LoopType::Yoyo);
       },
       {{1.5, 15, 5}, {2.5, 15, 5}, {3.0, 10, 0}, {3.5, 5, 0}, {4.0, 0, 0}, {5.0, 0, 0}}, 2},
      {"back and forth three times",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).SetLoops(3, LoopType::Yoyo); },
       {{0.5, 5, 0}, {1.2, 8, 0}, {2.3, 3, 0}, {3.0, 10, 0}}, 1},
      {"restart",
       [](Sequence& s, Values& v) {
         // At 2.5 s the second pass is 0.5 s in, so y must already be back at 0 although its tween
         // has not had its turn in this pass.
         s.Append(v.X(10, 1)).Append(v.Y(10, 1)).SetLoops(2);
       },
       {{1.5, 10, 5}, {2.5, 5, 0}, {3.5, 10, 5}, {4.0, 10, 10}}, 2},
      {"tween loops inside a sequence",
       [](Sequence& s, Values& v) {
         // Both passes of x count towards its place, so y starts at 2 s and the whole lasts 3 s.
         s.Append(v.X(10, 1).SetLoops(2, LoopType::Yoyo)).Append(v.Y(10, 1));
       },
       {{0.5, 5, 0}, {1.5, 5, 0}, {2.0, 0, 0}, {2.5, 0, 5}}, 3},
      {"nested sequence, then an append after everything",
       [](Sequence& s, Values& v) {
         Sequence inner = Tweens::NewSequence().Append(v.X(10, 1)).Append(v.X(0, 1));
         // The join starts with the inner sequence at 0 and outlasts it. The final append
         // therefore starts at 4 s, where y ends, not at 2 s, where the inner sequence does.
         s.Append(inner).Join(v.Y(10, 4)).Append(v.X(5, 1));
       },
       {{0.5, 5, 1.25f}, {1.5, 5, 3.75f}, {2.5, 0, 6.25f}, {4.0, 0, 10}, {4.5, 2.5f, 10}, {5.0, 5, 10}}, 5},
      {"nested sequence inside a back-and-forth",
       [](Sequence& s, Values& v) {
         Sequence inner = Tweens::NewSequence().Append(v.X(10, 1)).Append(v.Y(10, 1));
         // Playing backwards has to reach into the inner sequence and reverse its order too: at
         // 2.5 s y is halfway back while x still waits at 10.
         s.Append(inner).SetLoops(2, LoopType::Yoyo);
       },
       {{1.5, 10, 5}, {2.5, 10, 5}, {3.5, 5, 0}, {4.0, 0, 0}}, 2},
      {"delay of the sequence",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).SetDelay(1); },
       {{0.5, 0, 0}, {1.5, 5, 0}, {2.0, 10, 0}}, 1},
      {"ease of the sequence",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 1)).SetEase(Ease::InQuad); },
       {{0.5, 2.5f, 0}, {1.0, 10, 0}}, 1},
      {"a later tween starts from where the earlier one left the value",
       [](Sequence& s, Values& v) { s.Append(v.X(10, 0.05f)).Append(v.X(20, 0.05f)).Append(v.X(0, 1)); },
       {{0.1, 20, 0}, {0.6, 10, 0}}, 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each case starts the clock at zero again, as the check times expect.
    TestHost host;
    Values v;
    Sequence s = Tweens::NewSequence();
    c.build(s, v);
    EXPECT_NEAR(s.Duration(false), c.duration, 1e-5f);
    for (const auto& check : c.checks) {
      StepTo(host, check.time);
      EXPECT_NEAR(v.x, check.x, kTol) << "x at " << check.time;
      EXPECT_NEAR(v.y, check.y, kTol) << "y at " << check.time;
    }
  }
}

TEST(SequenceTest, CallbacksRunWhenTheTimelinePassesThem) {
  TestHost host;
  std::vector<std::string> log;
  auto at = [&](const char* name) {
    // The returned callback notes its name and the frame it ran in, so the log shows both the
    // order and the timing.
    return [&log, &host, name] {
      log.push_back(std::string(name) + "@" + std::to_string(host.GetRuntime().GetTime().frameCount));
    };
  };
  Values v;
  Tweens::NewSequence()
      .Append(v.X(1, 0.5f))
      .AppendCallback(at("appended"))
      .Append(v.X(2, 0.5f))
      .InsertCallback(0.25f, at("inserted"))
      .PrependCallback(at("prepended"))
      .OnStart(at("start"))
      .OnStepComplete(at("step"))
      .OnComplete(at("complete"))
      .OnKill(at("kill"));
  // A callback runs in the first frame that reaches its time, so 0.25 s falls in frame 3. The
  // steps after frame 10 would show any call made twice.
  host.Step(20);
  const std::vector<std::string> want = {"start@1",    "prepended@1", "inserted@3", "appended@5",
                                         "step@10",    "complete@10", "kill@10"};
  EXPECT_EQ(log, want);
}

TEST(SequenceTest, CallbacksRunOncePerPassInEachDirection) {
  TestHost host;
  std::vector<int> frames;
  Values v;
  int steps = 0, completes = 0;
  Tweens::NewSequence()
      .Append(v.X(1, 1))
      .InsertCallback(0.25f, [&] { frames.push_back(static_cast<int>(host.GetRuntime().GetTime().frameCount)); })
      .SetLoops(3, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  // On the way back the callback's time is 2 - 0.25 = 1.75 s, first reached in frame 18.
  host.Step(40);
  // Forward at 0.3 s, back at 1.8 s (0.2 s before the end of the way back), forward at 2.3 s.
  EXPECT_EQ(frames, (std::vector<int>{3, 18, 23}));
  // Every pass counts as a step, whichever way it runs, while completion waits for the last one.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST(SequenceTest, RestartingLoopsRunTheCallbacksAtTheStartEachPass) {
  TestHost host;
  int atStart = 0, atEnd = 0;
  Values v;
  Sequence s = Tweens::NewSequence()
                   .AppendCallback([&] { ++atStart; })
                   .Append(v.X(1, 0.5f))
                   .AppendCallback([&] { ++atEnd; })
                   .SetLoops(-1);
  host.Step(21);  // 2.1 s: four passes done, the fifth begun
  EXPECT_EQ(atStart, 5);
  EXPECT_EQ(atEnd, 4);
  EXPECT_TRUE(s.IsPlaying());
  // The fifth pass is 0.1 s into its 0.5 s, hence 0.2.
  EXPECT_NEAR(v.x, 0.2f, kTol);
  s.Kill();
  // Five frames reach past 2.5 s, where a sixth pass would have begun had the sequence lived.
  host.Step(5);
  EXPECT_EQ(atStart, 5);
}

TEST(SequenceTest, AFrameThatPassesSeveralLoopsRunsEachOfThem) {
  TestHostOptions options;
  // Four passes of 0.05 s take 0.2 s, so a single 0.25 s frame covers them all.
  options.frameTime = 0.25f;
  TestHost host(options);
  int calls = 0, steps = 0;
  Values v;
  Tweens::NewSequence()
      .Append(v.X(1, 0.05f))
      .AppendCallback([&] { ++calls; })
      .SetLoops(4)
      .OnStepComplete([&] { ++steps; });
  host.Step(1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(v.x, 1);
}

TEST(SequenceTest, CompleteAndKillRunTheRestOfTheTimeline) {
  TestHost host;
  Values v;
  int called = 0, completed = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(v.X(10, 1))
                   .AppendCallback([&] { ++called; })
                   .Append(v.Y(5, 1))
                   .SetId("seq")
                   .OnComplete([&] { ++completed; });
  host.Step(2);
  // At 0.2 s nothing has finished yet. Completing must run the skipped callback as well as set the
  // end values, and the sequence counts as one tween.
  EXPECT_EQ(Tweens::Complete("seq"), 1);
  EXPECT_EQ(v.x, 10);
  EXPECT_EQ(v.y, 5);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(s.IsActive());

  Values w;
  Sequence t = Tweens::NewSequence().Append(w.X(10, 1)).Append(w.Y(10, 1)).SetId("other");
  host.Step(5);
  // Unlike completing, a kill leaves the values where they stand: x stays at its halfway point and
  // y never starts.
  Tweens::Kill("other");
  host.Step(10);
  EXPECT_NEAR(w.x, 5, kTol) << "killed without completing";
  EXPECT_EQ(w.y, 0);
}

TEST(SequenceTest, NestedTweensAreNotFoundOrControlledAlone) {
  TestHost host;
  Values v;
  Tween inner = v.X(10, 1).SetId("inner");
  Sequence s = Tweens::NewSequence().Append(inner);
  EXPECT_FALSE(Tweens::IsTweening("inner"));
  EXPECT_EQ(Tweens::Kill("inner"), 0);
  // Neither call may reach a tween that a sequence owns; otherwise x would stay at 0 instead of
  // arriving at 10.
  inner.Kill();
  inner.Pause();
  host.Step(10);
  EXPECT_NEAR(v.x, 10, kTol);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(SequenceTest, ARunningSequenceCannotChange) {
  TestHost host;
  Values v;
  Sequence s = Tweens::NewSequence().Append(v.X(10, 1));
  Tween late = v.Y(10, 1);
  host.Step(1);
  // The sequence has already run a frame, so this append is ignored and its duration stays 1.
  s.Append(late);
  EXPECT_NEAR(s.Duration(false), 1, 1e-6f);
  host.Step(20);
  EXPECT_EQ(v.y, 10) << "the tween not taken runs on its own";
  // A tween that already ran cannot join another sequence.
  Values w;
  Tween ran = w.X(1, 5);
  host.Step(1);
  Sequence t = Tweens::NewSequence().Append(ran);
  // The refused tween adds no length, so the new sequence is still empty.
  EXPECT_EQ(t.Duration(false), 0);
}

TEST(SequenceTest, ACallbackMayKillItsOwnSequence) {
  TestHost host;
  Values v;
  int after = 0;
  // Declared before the chain because the callback captures it by reference; it holds the sequence
  // by the time the first step runs the callback.
  Sequence s;
  s = Tweens::NewSequence()
          .Append(v.X(1, 0.2f))
          .AppendCallback([&] { s.Kill(); })
          .AppendCallback([&] { ++after; })
          .Append(v.Y(1, 1));
  host.Step(10);
  // Both callbacks sit at 0.2 s, so the kill must stop the rest of the same frame, not just later
  // ones.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(v.y, 0);
  EXPECT_FALSE(s.IsActive());

  Sequence t;
  int completions = 0;
  // Completing from inside a callback runs the remaining timeline while a frame is still being
  // worked through, and OnComplete must not fire again when that frame carries on.
  t = Tweens::NewSequence()
          .AppendCallback([&] { t.Complete(); })
          .Append(v.Y(5, 1))
          .OnComplete([&] { ++completions; });
  host.Step(2);
  EXPECT_EQ(v.y, 5);
  EXPECT_EQ(completions, 1);
}

TEST(SequenceTest, TransformTweensOnOneValueFollowEachOther) {
  TestHost host;
  Transform* t = GameObject::Create("box")->GetTransform();
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, 10, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveY(t, 0, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // The second y tween and the joined x tween are 0.2 s into their 0.5 s: y is 10 - 4 = 6 and x is
  // 0.4 * 4 = 1.6.
  StepTo(host, 0.7);
  EXPECT_NEAR(t->LocalPosition().y, 6, kTol);
  EXPECT_NEAR(t->LocalPosition().x, 1.6f, kTol);
  // Halfway through the way back, position 0.5, y is at its peak and x has returned to its start.
  StepTo(host, 1.5);
  EXPECT_NEAR(t->LocalPosition().y, 10, kTol);
  EXPECT_NEAR(t->LocalPosition().x, 0, kTol);
  StepTo(host, 2.0);
  EXPECT_NEAR(t->LocalPosition().y, 0, kTol);
}

TEST(SequenceTest, AKilledSequenceLetsGoOfWhatItsCallbacksHold) {
  Values v;
  // A weak pointer shows whether the core is still alive without keeping it so.
  std::weak_ptr<detail::TweenCore> watch;
  {
    TestHost host;
    {
      Sequence s = Tweens::NewSequence().Append(v.X(1, 1));
      s.OnComplete([s] { (void)s; }).AppendCallback([s] { (void)s; });  // holds itself
      watch = s.Core();
      host.Step(2);
      s.Kill();
    }
    // The local handle is gone by now, yet the core lives on until the next frame.
    EXPECT_FALSE(watch.expired());
    host.Step(1);
    EXPECT_TRUE(watch.expired()) << "let go when the killed tween leaves the list";
  }

  // Still running when the runtime goes: let go at its end too.
  {
    TestHost other;
    Sequence s = Tweens::NewSequence().Append(v.X(1, 1)).SetLoops(-1);
    // The sequence is never killed, so the end of the host has to break this loop of ownership.
    s.OnStepComplete([s] { (void)s; });
    watch = s.Core();
    other.Step(3);
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Engine
