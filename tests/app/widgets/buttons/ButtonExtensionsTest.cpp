/*
 * Checks the button and progress bar helpers by raising UIItem events or setting values by hand
 * and reading the scales, positions, visible looks and completion counts that follow. The press
 * tweens and the switch are set up on an inactive object and then woken, so that they start with
 * their fields and scale in place. The progress bar tests cover clamping, the clip window and the
 * completion event, both after the first frame and during it.
 */
#include <gtest/gtest.h>

#include "app/widgets/RadialSprite.h"
#include "app/widgets/buttons/UIItemPressTween.h"
#include "app/widgets/buttons/UIItemSwitch.h"
#include "app/widgets/buttons/UIProgressBarExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/UIItem.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Quenthal::UIItemPressTween;
using Quenthal::UIItemPressTweenPos;
using Quenthal::UIItemSwitch;
using Quenthal::UIProgressBarExtension;

constexpr float kFrame = 0.02f;

// Compares the three axes separately, because the press tweens scale z along with x and y.
void ExpectScale(const Engine::Transform* t, float s) {
  EXPECT_NEAR(t->LocalScale().x, s, 1e-4f);
  EXPECT_NEAR(t->LocalScale().y, s, 1e-4f);
  EXPECT_NEAR(t->LocalScale().z, s, 1e-4f);
}

// The item member points at the most recently made button, so a looping test raises its events on
// the button of the current case.
class ButtonExtensionsTest : public ::testing::Test {
 protected:
  // A button whose press tween is added as a template sets it up: inactive,
  // fields set, then woken.
  template <class T = UIItemPressTween>
  T* MakePress(Vector3 startScale, void (*setUp)(T&) = nullptr) {
    // The setup is a plain function pointer, so a lambda passed to it cannot capture. Tests that
    // need outside values hand them over in static variables.
    GameObject* object = GameObject::Create("Button");
    object->SetActive(false);
    item = object->AddComponent<Engine::UIItem>();
    // The scale has to be set before the object wakes, since the plain press tween treats it as
    // the rest scale.
    object->GetTransform()->SetLocalScale(startScale);
    auto* press = object->AddComponent<T>();
    if (setUp) setUp(*press);
    object->SetActive(true);
    return press;
  }

  Engine::TestHost host{{.frameTime = kFrame}};
  Engine::UIItem* item = nullptr;
};

TEST_F(ButtonExtensionsTest, PressShrinksAndReleaseRestoresTheStartScaleEvenFromZero) {
  // A start scale of 0 is replaced by a rest scale of 1, while 2 is kept. The pressed scale is 0.9
  // in both cases, not 0.9 times the rest scale.
  for (float start : {2.0f, 0.0f}) {
    SCOPED_TRACE(start);
    UIItemPressTween* press = MakePress(Vector3::one() * start);
    const float rest = start == 0 ? 1.0f : start;
    item->OnDown.Raise();
    ExpectScale(press->GetTransform(), rest);  // every press starts from the rest scale
    host.StepSeconds(0.6);
    ExpectScale(press->GetTransform(), 0.9f);
    item->OnUp.Raise();
    host.StepSeconds(0.6);
    ExpectScale(press->GetTransform(), rest);
  }
}

TEST_F(ButtonExtensionsTest, PressingAgainDuringTheReleaseNeverShrinksFurther) {
  UIItemPressTween* press = MakePress(Vector3::one());
  // Each round cuts the release short after 0.1 s. If a press took the scale it finds as its new
  // rest scale, the button would shrink a little more each time.
  for (int i = 0; i < 3; ++i) {
    item->OnDown.Raise();
    ExpectScale(press->GetTransform(), 1);  // restarts from the rest scale, not from midway
    host.StepSeconds(0.3);
    item->OnUp.Raise();
    host.StepSeconds(0.1);
  }
  item->OnDown.Raise();
  host.StepSeconds(0.6);
  ExpectScale(press->GetTransform(), 0.9f);
}

TEST_F(ButtonExtensionsTest, PressAnimatesWhileTheGameIsPaused) {
  UIItemPressTween* press = MakePress(Vector3::one());
  Engine::Time::SetTimeScale(0);
  item->OnDown.Raise();
  host.StepSeconds(0.6);
  ExpectScale(press->GetTransform(), 0.9f);
  // This fixture has no teardown that restores the time scale. The checks above do not end the
  // test when they fail, so this line is still reached.
  Engine::Time::SetTimeScale(1);
}

TEST_F(ButtonExtensionsTest, WhichEventReleasesFollowsTheSwitches) {
  struct Case {
    bool canBeHeld, useRelease;
    float afterUp, afterRelease;
  };
  // Held buttons are released by OnUp, or by OnRelease if that switch is set. A button that cannot
  // be held reacts to neither event and stays at 0.9.
  for (const Case& c : {Case{true, false, 1, 1}, Case{true, true, 0.9f, 1}, Case{false, false, 0.9f, 0.9f}}) {
    SCOPED_TRACE(testing::Message() << c.canBeHeld << c.useRelease);
    static Case current;
    current = c;
    UIItemPressTween* press = MakePress<UIItemPressTween>(Vector3::one(), [](UIItemPressTween& p) {
      p.canButtonBeHeldDown = current.canBeHeld;
      p.InternalSetUseOnReleaseInsteadOfOnUp(current.useRelease);
      // A duration of 0 applies the scale at once, so the events can be checked without stepping
      // the host.
      p.tweenDuration = 0;
    });
    item->OnDown.Raise();
    ExpectScale(press->GetTransform(), 0.9f);
    item->OnUp.Raise();
    ExpectScale(press->GetTransform(), c.afterUp);
    item->OnRelease.Raise();
    ExpectScale(press->GetTransform(), c.afterRelease);
  }
}

TEST_F(ButtonExtensionsTest, DisablingDetachesThePressTween) {
  UIItemPressTween* press = MakePress(Vector3::one());
  press->tweenDuration = 0;
  // While disabled, the tween must not react to the item's events; enabling it has to attach it
  // again.
  press->SetEnabled(false);
  item->OnDown.Raise();
  ExpectScale(press->GetTransform(), 1);
  press->SetEnabled(true);
  item->OnDown.Raise();
  ExpectScale(press->GetTransform(), 0.9f);
}

TEST_F(ButtonExtensionsTest, PuckButtonPushesItsFaceDownAndShrinksItsShadow) {
  GameObject* shadow = GameObject::Create("Shadow");
  static Engine::Transform* shadowTransform;
  shadowTransform = shadow->GetTransform();
  // The start scale of 2 differs from the puck's rest scale of 1, so the check right after the
  // press shows that the start scale is not used.
  UIItemPressTweenPos* press = MakePress<UIItemPressTweenPos>(Vector3::one() * 2, [](UIItemPressTweenPos& p) {
    p.isPuckButton = true;
    p.tweenTargetShadow = shadowTransform;
  });
  item->OnDown.Raise();
  ExpectScale(press->GetTransform(), 1);  // a puck rests at scale 1
  host.StepSeconds(0.6);
  // The face moves down 8 units and keeps its scale, while the shadow shrinks to 0.95; release
  // undoes both.
  EXPECT_NEAR(press->GetTransform()->LocalPosition().y, -8, 1e-4f);
  ExpectScale(shadowTransform, 0.95f);
  ExpectScale(press->GetTransform(), 1);
  item->OnUp.Raise();
  host.StepSeconds(0.6);
  EXPECT_NEAR(press->GetTransform()->LocalPosition().y, 0, 1e-4f);
  ExpectScale(shadowTransform, 1);
}

// Unlike the plain press tween, which returns to its start scale of 2, this one returns to 1.
TEST_F(ButtonExtensionsTest, OrdinaryPosButtonScalesFromOne) {
  UIItemPressTweenPos* press = MakePress<UIItemPressTweenPos>(Vector3::one() * 2);
  item->OnDown.Raise();
  host.StepSeconds(0.6);
  ExpectScale(press->GetTransform(), 0.9f);
  item->OnUp.Raise();
  host.StepSeconds(0.6);
  ExpectScale(press->GetTransform(), 1);
}

TEST_F(ButtonExtensionsTest, SwitchShowsTheLookOfItsState) {
  for (bool available : {true, false}) {
    SCOPED_TRACE(available);
    GameObject* object = GameObject::Create("Switch");
    object->SetActive(false);
    item = object->AddComponent<Engine::UIItem>();
    auto* sw = object->AddComponent<UIItemSwitch>();
    GameObject* looks[3] = {GameObject::Create("Idle", object->GetTransform()),
                            GameObject::Create("Clicked", object->GetTransform()),
                            GameObject::Create("Disabled", object->GetTransform())};
    sw->idleButton = looks[0];
    sw->clickedButton = looks[1];
    sw->disabledButton = looks[2];
    sw->availableAtStart = available;
    sw->canButtonBeHeldDown = true;
    object->SetActive(true);
    auto shown = [&] {
      return std::vector<bool>{looks[0]->ActiveSelf(), looks[1]->ActiveSelf(), looks[2]->ActiveSelf()};
    };
    using V = std::vector<bool>;
    // The flags stand for idle, clicked and disabled, in that order. An unavailable switch shows
    // its disabled look and ignores the press and release that follow.
    EXPECT_EQ(shown(), available ? (V{true, false, false}) : (V{false, false, true}));
    item->OnDown.Raise();
    EXPECT_EQ(shown(), available ? (V{false, true, false}) : (V{false, false, true}));
    item->OnRelease.Raise();
    EXPECT_EQ(shown(), available ? (V{true, false, false}) : (V{false, false, true}));
    // Setting the state to Idle makes even a switch that began unavailable respond to presses.
    sw->SetState(UIItemSwitch::ButtonState::Idle);
    item->OnDown.Raise();
    EXPECT_EQ(shown(), (V{false, true, false}));
    // Coming back returns it to its start state.
    object->SetActive(false);
    // Waking applies availableAtStart again, so the Idle state set by hand and the click after it
    // are both forgotten.
    object->SetActive(true);
    EXPECT_EQ(shown(), available ? (V{true, false, false}) : (V{false, false, true}));
  }
}

class ProgressBarTest : public ::testing::Test {
 protected:
  ProgressBarTest() {
    GameObject* object = GameObject::Create("Bar");
    bar = object->AddComponent<UIProgressBarExtension>();
    clipped = GameObject::Create("Fill", object->GetTransform())->AddComponent<Engine::ClippedSprite>();
    radial = GameObject::Create("Clock", object->GetTransform())->AddComponent<Quenthal::RadialSprite>();
    bar->clippedSpriteBar = clipped;
    bar->radialSpriteBar = radial;
    bar->OnProgressComplete += Engine::Delegate<void()>([this] { ++completions; });
    // The first frame applies the bar's stored value. Running it here keeps that start-up step out
    // of the values and counts the tests look at.
    host.Step();
  }
  Engine::TestHost host;
  UIProgressBarExtension* bar = nullptr;
  Engine::ClippedSprite* clipped = nullptr;
  Quenthal::RadialSprite* radial = nullptr;
  int completions = 0;
};

TEST_F(ProgressBarTest, CompletesOnceEachTimeItReachesOne) {
  struct Step {
    float value;
    float stored;
    int completions;
  };
  // Values are clamped to 0 and 1, so 1.2 counts as reaching 1. Setting 1 twice in a row completes
  // only once; the value has to drop below 1 before it can complete again.
  for (const Step& s : {Step{0.99f, 0.99f, 0}, Step{1, 1, 1}, Step{1, 1, 1}, Step{0.5f, 0.5f, 1},
                        Step{1.2f, 1, 2}, Step{-0.3f, 0, 2}, Step{1, 1, 3}}) {
    SCOPED_TRACE(s.value);
    bar->SetValue(s.value);
    EXPECT_EQ(bar->Value(), s.stored);
    EXPECT_EQ(radial->VisibleAmount(), s.stored);
    EXPECT_EQ(completions, s.completions);
  }
}

TEST_F(ProgressBarTest, ClipWindowSlidesLeftWithTheValue) {
  bar->SetValue(0);
  EXPECT_EQ(clipped->ClipRect(), (Engine::Rect{0, 0, 1, 1}));
  bar->SetValue(1);
  EXPECT_EQ(clipped->ClipRect(), (Engine::Rect{-1, 0, 1, 1}));
  // The window's left edge is the negated value and does not depend on the window's width: 0.25
  // gives -0.25 even when the width is 0.5.
  bar->clipRegionW = 0.5f;
  bar->SetValue(0.25f);
  EXPECT_EQ(clipped->ClipRect(), (Engine::Rect{-0.25f, 0, 0.5f, 1}));
}

// It does without the fixture, which has already stepped past the first frame by the time a test
// body runs.
TEST(ProgressBarStart, AppliesItsStoredValueBeforeTheFirstFrame) {
  Engine::TestHost host;
  auto* bar = GameObject::Create("Bar")->AddComponent<UIProgressBarExtension>();
  auto* clipped = GameObject::Create("Fill")->AddComponent<Engine::ClippedSprite>();
  bar->clippedSpriteBar = clipped;
  // Writing the field directly does not go through SetValue, so the clip window and the completion
  // must both come from the bar's start. The handler is attached before the step so that it hears
  // that completion.
  bar->percent = 1;
  int completions = 0;
  bar->OnProgressComplete += Engine::Delegate<void()>([&] { ++completions; });
  host.Step();
  EXPECT_EQ(clipped->ClipRect(), (Engine::Rect{-1, 0, 1, 1}));
  EXPECT_EQ(completions, 1);
}

}  // namespace
