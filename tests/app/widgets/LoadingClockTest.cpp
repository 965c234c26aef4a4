/*
 * Steps the loading icon's and the clock's animations in fixed 50 ms frames and samples alphas,
 * angles, scale and the trail's clip corner at chosen times. Both fixtures assemble their object
 * while it is inactive, because enabling is what starts the motion and the parts must be wired by
 * then. The icon stays inactive until a test shows or activates it, whereas the clock is already
 * running when its tests begin. Time therefore counts from the show or the activation, and a
 * test's steps add up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/widgets/indicators/UIClockTweens.h"
#include "app/widgets/indicators/UILoadingIconTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMesh.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Quenthal::UIClockTweens;
using Quenthal::UILoadingIconTweens;

// Angles the transform keeps wrapped: how far a is from b, on the circle.
float AngleOff(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

// A loading icon with an axe, its trail, a background, two sprites and a
// text, built inactive like a screen's template and stepped in 50 ms frames.
class LoadingIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(0.05f);
    icon = GameObject::Create("Loading");
    // Keeps the swing from starting before the axe, the trail and the fading parts below have been
    // assigned.
    icon->SetActive(false);
    loading = icon->AddComponent<UILoadingIconTweens>();
    loading->spriteAxe = GameObject::Create("Axe", icon->GetTransform())->GetTransform();
    trail = GameObject::Create("Trail", icon->GetTransform())->AddComponent<Engine::ClippedSprite>();
    loading->spriteAxeTrail = trail;
    loading->bg = icon->AddComponent<Engine::Sprite>();
    // Both start transparent but with different rgb, so a colour copied from the first to the
    // second can be seen.
    for (Color c : {Color{1, 0.5f, 0, 0}, Color{0, 0, 1, 0}}) {
      auto* s = GameObject::Create("Asset", icon->GetTransform())->AddComponent<Engine::Sprite>();
      s->SetColor(c);
      loading->assets.emplace_back(s);
    }
    GameObject* textObject = GameObject::Create("Text", icon->GetTransform());
    textObject->AddComponent<Engine::TextMesh>()->SetFont(Engine::FontRegistry::Default());
    text = textObject->AddComponent<Orvandel::Localization::TextMeshOutline>();
    text->SetColor({1, 1, 1, 0});
    loading->textAssets.emplace_back(text);
  }

  float Axe() const { return loading->spriteAxe->LocalEulerZ(); }
  Vector2 Corner() const { return trail->ClipTopRight(); }
  float Bg() const { return loading->bg->Alpha(); }
  float Asset(int i) const { return loading->assets[static_cast<size_t>(i)]->Alpha(); }

  Engine::TestHost host;
  GameObject* icon = nullptr;
  UILoadingIconTweens* loading = nullptr;
  Engine::ClippedSprite* trail = nullptr;
  Orvandel::Localization::TextMeshOutline* text = nullptr;
  int finished = 0;
};

// With a one second fade the assets need 0.2 s, so they are checked at 0.15 s and 0.25 s, and the
// background at 0.25 s and 1.05 s. The hide is sampled at 0.95 s and 1.05 s. Staying a frame away
// from each boundary keeps the result from hanging on whether the last frame lands exactly on it.
TEST_F(LoadingIconTest, FadesInTheAssetsInAFifthAndTheBackgroundInTheWholeTimeAndHidesAfterIt) {
  loading->ShowLoadingTween(false);
  EXPECT_TRUE(icon->ActiveSelf());
  host.StepSeconds(0.15);
  EXPECT_LT(Asset(0), 1.0f);
  host.StepSeconds(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(Asset(i), 1.0f);
    // Every asset takes the first one's rgb.
    EXPECT_EQ(loading->assets[static_cast<size_t>(i)]->GetColor(), (Color{1, 0.5f, 0, 1}));
  }
  EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
  EXPECT_LT(Bg(), 1.0f);
  host.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(Bg(), 1.0f);

  // The callback and the deactivation both wait for the slower background fade, so at 0.95 s the
  // assets are gone but the icon is still active.
  loading->HideLoading([this] { ++finished; });
  host.StepSeconds(0.95);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_FLOAT_EQ(Asset(1), 0.0f);
  host.StepSeconds(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(LoadingIconTest, WithoutSpritesOnlyTheBackgroundFadesAndAHideStartsWhereTheShowStopped) {
  loading->assets.clear();
  text->SetAlpha(0.3f);
  loading->baseAlpha = 0.8f;
  loading->ShowLoadingTween(false);
  host.StepSeconds(0.5);
  // Half of the fade towards 0.8 is 0.4. A frame moves the alpha by 0.04, so the tolerance allows
  // for one frame.
  EXPECT_NEAR(Bg(), 0.4f, 0.05f);
  const float reached = Bg();
  loading->HideLoading(nullptr);
  host.Step();
  // One frame into the hide the alpha lies just below where the show had got to. A hide starting
  // from the full 0.8 would still be well above it.
  EXPECT_LT(Bg(), reached);
  EXPECT_GT(Bg(), reached - 0.1f);
  host.StepSeconds(1.1);
  // With no sprites in the list the text is not faded either, and it keeps the alpha it was given.
  EXPECT_FLOAT_EQ(text->Alpha(), 0.3f);
  EXPECT_FALSE(icon->ActiveSelf());
}

// The axe goes from 100 down to -50 degrees in 1.5 s while the trail is revealed, then a further
// 210 degrees in the last 0.5 s with the trail hidden. Together that is 150 + 210 = 360, so it
// ends at -260, which is 100 again on the circle, and the next swing joins on without a jump.
TEST_F(LoadingIconTest, TheAxeSwingsAFullTurnEveryTwoSecondsAndRestartsFromTheTopWhenEnabled) {
  loading->ShowLoading();
  EXPECT_FLOAT_EQ(Bg(), 1.0f);
  EXPECT_FLOAT_EQ(Asset(1), 1.0f);
  EXPECT_FLOAT_EQ(Axe(), 100.0f);
  EXPECT_EQ(Corner(), (Vector2{0, 1}));
  host.Step(30);  // 1.5 s
  EXPECT_LT(AngleOff(Axe(), -50.0f), 0.5f);  // the return swing starts steeply
  EXPECT_NEAR(Corner().x, 1.0f, 1e-5f);
  host.Step();
  EXPECT_FALSE(trail->GetGameObject()->ActiveSelf());
  host.Step(4);  // 1.75 s
  // Three quarters of the way back round (ease-out-circ at half time).
  EXPECT_LT(AngleOff(Axe(), -50.0f - 210.0f * std::sqrt(0.75f)), 0.5f);
  host.Step(6);  // 2.05 s: the next swing
  EXPECT_TRUE(trail->GetGameObject()->ActiveSelf());
  EXPECT_LT(Corner().x, 0.5f);

  // Enabled again mid-swing: from the top, trail revealed anew.
  host.StepSeconds(0.7);
  icon->SetActive(false);
  icon->SetActive(true);
  EXPECT_FLOAT_EQ(Axe(), 100.0f);
  EXPECT_EQ(Corner(), (Vector2{0, 1}));
  EXPECT_TRUE(trail->GetGameObject()->ActiveSelf());
}

TEST_F(LoadingIconTest, ASwingStoppedFromOutsideIsStartedAgainAtTheForcedCheck) {
  // Set before the activation, because enabling starts the swing and the first check must already
  // be asked for.
  loading->forceTween = true;
  icon->SetActive(true);
  host.Step();
  loading->sequence.Kill();
  // Proves the kill took effect at once; otherwise the checks below could pass without a restart.
  EXPECT_FALSE(loading->sequence.IsActive());
  host.StepSeconds(0.1);
  EXPECT_TRUE(loading->sequence.IsActive());
  // The restart scheduled the next check, which finds it running.
  host.StepSeconds(0.2);
  EXPECT_TRUE(loading->sequence.IsActive());
}

TEST_F(LoadingIconTest, ALockedIconStaysAtTheOriginKeepingItsDepth) {
  icon->GetTransform()->SetPosition({120, -40, -7});
  // The argument asks for the lock; the other tests pass false. Only x and y go to zero, so the
  // icon keeps its place in the drawing order.
  loading->ShowLoadingTween(true);
  host.Step();
  EXPECT_EQ(icon->GetTransform()->Position(), (Engine::Vector3{0, 0, -7}));
}

// ---------------------------------------------------------------- clock

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(0.05f);
    GameObject* object = GameObject::Create("Clock");
    object->SetActive(false);
    clock = object->AddComponent<UIClockTweens>();
    clock->spriteClock = GameObject::Create("Face", object->GetTransform())->GetTransform();
    clock->spriteHand = GameObject::Create("Hand", object->GetTransform())->GetTransform();
    // An angle other than zero, so the tests can tell that starting the loop resets the hand.
    clock->spriteHand->SetLocalEulerZ(33);
    object->SetActive(true);
  }
  float Hand() const { return clock->spriteHand->LocalEulerZ(); }
  float Face() const { return clock->spriteClock->LocalScale().x; }

  Engine::TestHost host;
  UIClockTweens* clock = nullptr;
};

// Eight turns of 45 degrees at 4 s each take 32 s, and the closing punches stretch the loop to
// 32.7 s. The hand moves evenly within a step, so at 30 s it has done 7.5 steps, 337.5 degrees. At
// 33.7 s it is one second into the second loop, a quarter of a step, 11.25 degrees.
TEST_F(ClockTest, TheHandTicksAnEighthEveryFourSecondsWithAPunchAndTheLoopLasts32Point7Seconds) {
  EXPECT_FLOAT_EQ(Hand(), 0.0f);
  ASSERT_TRUE(Engine::Tweens::IsTweening(clock->TweenId()));
  host.StepSeconds(4);
  EXPECT_NEAR(Hand(), -45.0f, 1e-3f);
  host.StepSeconds(0.2);
  EXPECT_NE(Face(), 1.0f);  // the tick's punch
  host.StepSeconds(0.6);
  EXPECT_NEAR(Face(), 1.0f, 1e-5f);

  host.StepSeconds(30.0 - 4.8);
  // Past half a turn the angle may come back wrapped, with -337.5 read as 22.5, so it is compared
  // on the circle.
  EXPECT_LT(AngleOff(Hand(), -337.5f), 0.1f);
  host.StepSeconds(2.0);
  EXPECT_LT(AngleOff(Hand(), 0.0f), 0.1f);
  // Still between 32 and 32.7 s: the last punches, no turn.
  host.StepSeconds(0.6);
  EXPECT_LT(AngleOff(Hand(), 0.0f), 0.1f);
  // A quarter of the first step of the next loop, which began at 32.7 s.
  host.StepSeconds(33.7 - 32.6);
  EXPECT_LT(AngleOff(Hand(), -11.25f), 0.1f);
}

TEST_F(ClockTest, ItsLoopIsNamedAfterTheClocksObjectAndStopsByThatName) {
  // The instance id makes the name differ between clocks, so killing by name stops one clock
  // without touching the others.
  const std::string id = "UIClockTweens" + std::to_string(clock->GetGameObject()->GetInstanceID());
  EXPECT_EQ(clock->TweenId(), id);
  ASSERT_TRUE(Engine::Tweens::IsTweening(id));
  Engine::Tweens::Kill(id);
  // Long enough for a whole step: a loop still running would have the hand at -45.
  host.StepSeconds(4);
  EXPECT_FLOAT_EQ(Hand(), 0.0f);
}

TEST_F(ClockTest, DisablingStopsItsOwnLoopAndEnablingStartsFromZero) {
  host.StepSeconds(6);
  clock->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(clock->TweenId()));
  clock->GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Hand(), 0.0f);
  // The loop had reached 6 s before it was disabled. Resuming it would give -90 here, while a
  // fresh start gives half a step, -22.5.
  host.StepSeconds(2);
  EXPECT_NEAR(Hand(), -22.5f, 0.1f);
}

}  // namespace
