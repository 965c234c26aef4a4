// The player's combo counter: what a count shows one frame after its hit,
// the pop-in, the punches, the colours, and the fade at the combo's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/presentation/ComboCounterController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIParts.h"

namespace {

using namespace Quenthal;
using Orvandel::Localization::TextMeshOutline;

// Drives a ComboCounterController on a small hand-built hierarchy and reads back what a player
// would see: the container's active state and scale, and the labels' text and colour. A hit
// changes the count and the container at once, while text and colour are checked only after a
// step, because the controller writes them on a later frame. The tests walk the life of a combo in
// time: hidden, popped in at two, punched from three on, faded at the end and started again during
// a fade. The host and the counter are members of the fixture, so no count or tween state is
// shared through them between tests.
class ComboCounterTest : public ::testing::Test {
 protected:
  // The inner block closes the build scope before the host steps, so the container and both labels
  // are already assigned when the first frame runs.
  ComboCounterTest() {
    {
      Engine::Runtime::BuildScope scope(host.GetRuntime());
      Engine::GameObject* object = Engine::GameObject::Create("ComboCounter");
      combo = object->AddComponent<ComboCounterController>();
      Engine::GameObject* container = Engine::GameObject::Create("Container", object->GetTransform());
      combo->Container = container;
      combo->ComboLabel = AddUILabel(Engine::GameObject::Create("ComboLabel", container->GetTransform()), 40, 200, 60);
      TextMeshOutline* word = AddUILabel(Engine::GameObject::Create("Word", container->GetTransform()), 20, 200, 30);
      word->SetTextDirectly("COMBO");
      combo->ComboLabelText = word;
    }
    host.Step();
  }

  // No frame passes between these hits, so Hits(2) means two hits inside one frame. Tests that
  // need hits on separate frames must step in between.
  void Hits(int n) {
    for (int i = 0; i < n; ++i) combo->IncreaseCombo();
  }
  bool Shown() const { return combo->Container->ActiveSelf(); }
  std::string Text() const { return combo->ComboLabel->TextMesh()->Text(); }
  Engine::Color LabelColor() const { return combo->ComboLabel->Color(); }
  float Scale() const { return combo->Container->GetTransform()->LocalScale().x; }

  // The container's smallest and largest scale, frame by frame, over that
  // many seconds.
  struct ScaleSpan {
    float smallest = 1;
    float largest = 1;
  };
  // The span starts from the current scale and then samples after each step, so a pop or punch
  // already under way when the call begins is counted too.
  ScaleSpan WatchScale(float seconds) {
    ScaleSpan span{Scale(), Scale()};
    for (float t = 0; t < seconds; t += host.FrameTime()) {
      host.Step();
      span.smallest = std::min(span.smallest, Scale());
      span.largest = std::max(span.largest, Scale());
    }
    return span;
  }

  // Waits are made of these frames: 0.5 s is ten of them.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
  ComboCounterController* combo = nullptr;
};

TEST_F(ComboCounterTest, ItStartsHiddenWithClearEmptyLabels) {
  EXPECT_FALSE(Shown());
  EXPECT_EQ(combo->comboCounter, 0);
  // The word label was given its text by the fixture, so unlike the count it is not empty here;
  // only its colour is tested.
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(LabelColor(), Engine::Color::clear());
  EXPECT_EQ(combo->ComboLabelText->Color(), Engine::Color::clear());
}

TEST_F(ComboCounterTest, OneHitShowsNothingAndItsEndStillFades) {
  Hits(1);
  host.Step(3);
  EXPECT_EQ(combo->comboCounter, 1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Text(), "");
  // The count drops to zero at once, but the fade tween starts even though a single hit never
  // showed the container. The 0.6 s wait outlasts the half-second fade.
  combo->HideComboCounter();
  EXPECT_EQ(combo->comboCounter, 0);
  EXPECT_TRUE(Engine::Tweens::IsTweening(ComboCounterController::TweenId));
  host.StepSeconds(0.6);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ComboCounterController::TweenId));
  EXPECT_FALSE(Shown());
}

TEST_F(ComboCounterTest, TheSecondHitPopsInX2) {
  Hits(2);
  EXPECT_TRUE(Shown()) << "the container shows at once";
  EXPECT_EQ(Text(), "") << "the count shows from the next frame";
  host.Step();
  EXPECT_EQ(Text(), "x2");
  EXPECT_EQ(LabelColor(), Engine::Color::white());
  EXPECT_EQ(combo->ComboLabelText->Color(), Engine::Color::white());
  EXPECT_LT(Scale(), 0.5f) << "growing from nothing";
  host.StepSeconds(0.2);
  EXPECT_GT(Scale(), 0.2f);
  // One frame, 0.2 s and this 0.1 s make 0.35 s since the hits, and the tween is still alive on
  // that frame; the next 0.1 s takes it past its end.
  host.StepSeconds(0.1);
  EXPECT_TRUE(Engine::Tweens::IsTweening(ComboCounterController::TweenId)) << "0.35 s long";
  host.StepSeconds(0.1);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ComboCounterController::TweenId));
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ComboCounterTest, FromTheThirdHitEachPunchesAndReturns) {
  Hits(2);
  // Lets the pop-in finish, so the scale rests at 1 and the watch below sees the punch alone.
  host.StepSeconds(0.5);
  Hits(1);
  host.Step();
  EXPECT_EQ(Text(), "x3");
  // The step above already used 0.05 s of the 0.3 s punch, so after 0.25 s more it is on its last
  // frame and still tweening.
  const ScaleSpan punch = WatchScale(0.25f);
  EXPECT_GT(punch.largest - 1, 0.01f) << "punched";
  EXPECT_LE(punch.largest, 1.15f + 1e-4f) << "by 0.15";
  EXPECT_GE(punch.smallest, 0.85f - 1e-4f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(ComboCounterController::TweenId)) << "0.3 s long";
  host.StepSeconds(0.1);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ComboCounterController::TweenId));
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ComboCounterTest, TheSecondAndThirdHitInOneFrameGoStraightToX3WithAPunch) {
  Hits(1);
  host.StepSeconds(0.5);
  // The count goes from 1 to 3 between two frames, so no frame ever draws x2. A pop-in would show
  // as a scale near zero, which the lower bound of 0.8 rules out.
  Hits(2);
  host.Step();
  EXPECT_EQ(Text(), "x3");
  const ScaleSpan punch = WatchScale(0.3f);
  EXPECT_GT(punch.smallest, 0.8f) << "no pop-in from nothing";
  EXPECT_GT(punch.largest - 1, 0.01f) << "the punch of a third hit";
  host.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ComboCounterTest, TheColourRedensWithTheCountWithoutAnUpperLimit) {
  // Red and alpha stay at 1 while green and blue drop together, so 218 gives about 0.855 in both.
  const auto shade = [](int greenBlue) { return Engine::Color(1, greenBlue / 255.0f, greenBlue / 255.0f, 1); };
  struct Case {
    int count;
    Engine::Color color;
  };
  // The rows sit on both ends of each band: white through 4, then 5 to 9, 10 to 14, 15 to 20, 21
  // to 24, and red from 25 on. Moving a threshold by one breaks a row.
  const Case cases[] = {{2, Engine::Color::white()}, {4, Engine::Color::white()}, {5, shade(218)},
                        {9, shade(218)},             {10, shade(161)},          {14, shade(161)},
                        {15, shade(100)},            {20, shade(100)},          {21, shade(35)},
                        {24, shade(35)},             {25, Engine::Color::red()}, {1000, Engine::Color::red()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(ComboCounterController::ColorFor(c.count), c.color);
  }

  // What the labels show at 5, and that the count runs past 25.
  Hits(5);
  host.Step();
  EXPECT_EQ(Text(), "x5");
  EXPECT_EQ(LabelColor(), shade(218));
  EXPECT_EQ(combo->ComboLabelText->Color(), shade(218));
  // Added to the five hits above, this makes 100.
  Hits(95);
  host.Step();
  EXPECT_EQ(Text(), "x100");
  EXPECT_EQ(LabelColor(), Engine::Color::red());
}

TEST_F(ComboCounterTest, TheEndFadesBothLabelsOverHalfASecondThenHidesTheContainer) {
  Hits(3);
  host.StepSeconds(0.5);
  combo->HideComboCounter();
  EXPECT_EQ(combo->comboCounter, 0);
  host.StepSeconds(0.25);
  // The bounds are wide because only a fade in progress matters half way through, not its easing.
  EXPECT_GT(combo->ComboLabel->Alpha(), 0.1f);
  EXPECT_LT(combo->ComboLabel->Alpha(), 0.9f);
  EXPECT_GT(combo->ComboLabelText->Alpha(), 0.1f);
  EXPECT_TRUE(Shown());
  host.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(combo->ComboLabel->Alpha(), 0);
  EXPECT_FLOAT_EQ(combo->ComboLabelText->Alpha(), 0);
  EXPECT_FALSE(Shown());
}

TEST_F(ComboCounterTest, AFirstHitDuringTheFadeOnlyCountsAndASecondShowsTheNewCombo) {
  Hits(4);
  host.StepSeconds(0.5);
  combo->HideComboCounter();
  host.StepSeconds(0.2);
  // One hit counts from zero again but leaves the fade alone: 0.2 s plus 0.4 s passes its half
  // second, and the container goes.
  Hits(1);
  EXPECT_EQ(combo->comboCounter, 1);
  host.StepSeconds(0.4);
  EXPECT_FALSE(Shown()) << "the fade ran on and hid the counter";

  // Again, with a second hit before the fade ends.
  Hits(3);
  // The lone hit above still counted, so these three bring the combo to 4.
  host.StepSeconds(0.5);
  combo->HideComboCounter();
  host.StepSeconds(0.2);
  // Two hits take the count from zero to 2, which stops the fade and sets the labels opaque again.
  Hits(2);
  host.Step();
  EXPECT_EQ(Text(), "x2");
  EXPECT_EQ(combo->ComboLabel->Alpha(), 1);
  // By now the old fade would have ended, so a container still showing proves it no longer runs.
  host.StepSeconds(0.5);
  EXPECT_TRUE(Shown()) << "the fade was stopped";
}

}  // namespace
