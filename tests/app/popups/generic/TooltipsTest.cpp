/*
 * Drives tooltips, the chest tooltip's content and touch effects frame by frame through a test
 * host, mostly with scripted touches. Tooltip tests build a button, panel and manager, press or
 * call Setup, let time run, then read the panel's active flag and the anchor's scale. The chest
 * test feeds quantities straight into the content and compares positions, texts and background
 * sizes. Touch effect tests set the scene and remote parameters first, create the component, step
 * once so it builds its effects, and then swipe. Time moves only when a test steps the host, so
 * results depend on the order of input and steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/popups/generic/UITooltipChestContent.h"
#include "app/popups/generic/UITooltipController.h"
#include "app/popups/generic/UITooltipManager.h"
#include "app/popups/generic/UITooltipTweens.h"
#include "app/popups/generic/UITouchFeedback.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Quenthal::UITooltipController;
using Quenthal::UITooltipManager;
using Quenthal::UITooltipTweens;
using TooltipType = UITooltipManager::EnumTooltipType;

// A button scaled by 2 whose tooltip hangs two levels below it, hidden, so
// a shown tooltip's anchor scales to 1/2; pressed through the real UI input.
struct TooltipButton {
  Engine::UIItem* button = nullptr;
  UITooltipManager* manager = nullptr;
  UITooltipController* controller = nullptr;
  UITooltipTweens* tweens = nullptr;
  Engine::Transform* anchor = nullptr;

  bool Shown() const { return controller->GetGameObject()->ActiveSelf(); }
  // Local scale, not world scale: 0.5 under the x2 button comes out at 0.5 * 2 = 1.
  float Scale() const { return anchor->LocalScale().x; }
};

// Holds the scene and the helpers for building and pressing tooltip buttons. Touches are scripted,
// so a press has no effect until frames are run after it.
class TooltipsTest : public ::testing::Test {
 protected:
  // Frames of 0.05 s make the short waits below exact: Step(3) is 0.15 s and Run(0.5) is ten
  // frames.
  TooltipsTest() { scene.host.SetFrameTime(0.05f); }

  // Builds button > holder > panel > anchor, with the controller and tweens on the panel. The
  // holder puts the button at the panel's grandparent, the level whose scale the tooltip has to
  // undo. The manager lives on an object of its own, outside that chain.
  TooltipButton Make(const std::string& name, Vector3 at, TooltipType type, float buttonScale = 2) {
    TooltipButton t;
    t.button = scene.MakeButton(name, at);
    t.button->GetTransform()->SetLocalScale({buttonScale, buttonScale, 1});
    GameObject* holder = GameObject::Create(name + "Holder", t.button->GetTransform());
    GameObject* panel = GameObject::Create(name + "Tooltip", holder->GetTransform());
    GameObject* anchor = GameObject::Create("Anchor", panel->GetTransform());
    t.anchor = anchor->GetTransform();
    t.tweens = panel->AddComponent<UITooltipTweens>();
    t.tweens->scaleAnchor = t.anchor;
    t.controller = panel->AddComponent<UITooltipController>();
    t.controller->tooltipTweens = t.tweens;
    // The tooltip starts hidden, so a later true from Shown() can come only from a show.
    panel->SetActive(false);
    GameObject* owner = GameObject::Create(name + "Manager");
    // The manager's object stays inactive until button, type and controller are assigned, so the
    // manager first becomes active with its fields complete.
    owner->SetActive(false);
    t.manager = owner->AddComponent<UITooltipManager>();
    t.manager->buttonShow = t.button;
    t.manager->tooltipType = type;
    t.manager->tooltipController = t.controller;
    owner->SetActive(true);
    return t;
  }

  void Tap(Vector3 at) { scene.script->Tap(0, Engine::Testing::UITestScene::ScreenOf(at.x, at.y)); }
  // Leaves finger 0 down until Lift, so a test can choose how long the hold lasts.
  void Press(Vector3 at) { scene.script->BeginTouch(0, Engine::Testing::UITestScene::ScreenOf(at.x, at.y)); }
  void Lift() { scene.script->EndTouch(0); }
  void Run(double seconds) { scene.host.StepSeconds(seconds); }

  Engine::Testing::UITestScene scene;
};

TEST_F(TooltipsTest, AClickTooltipStaysAfterItsOwnClickAndOpeningASecondClosesTheFirst) {
  // The buttons stand 600 units apart, so a tap on one does not land on the other.
  const Vector3 leftAt{-300, 0, 0}, rightAt{300, 0, 0};
  TooltipButton left = Make("Left", leftAt, TooltipType::Click);
  TooltipButton right = Make("Right", rightAt, TooltipType::Click);

  Tap(leftAt);
  Run(0.5);
  // The release that completed the click did not close it.
  ASSERT_TRUE(left.Shown());
  EXPECT_NEAR(left.Scale(), 0.5f, 1e-4f);  // designed size inside the x2 button

  Tap(rightAt);
  scene.host.Step(3);
  // The first pops out; the second pops in. Both hide at the same release.
  EXPECT_TRUE(left.tweens->isTweeningOut);
  // Lets both tweens finish: the first panel goes inactive and its tweening flag drops, while the
  // second stays open.
  Run(0.5);
  EXPECT_FALSE(left.Shown());
  EXPECT_FALSE(left.tweens->isTweeningOut);
  EXPECT_TRUE(right.Shown());

  // A release anywhere closes it.
  Tap({0, 300, 0});
  Run(0.5);
  EXPECT_FALSE(right.Shown());
}

TEST_F(TooltipsTest, AHoldTooltipShowsOnlyAfterTheHoldAndLastsUntilTheRelease) {
  const Vector3 at{0, 0, 0};
  TooltipButton hold = Make("Hold", at, TooltipType::Hold);

  Press(at);
  // 0.2 s is short of the hold time. The 0.5 s run after the lift would reveal a show that was
  // still pending after the release.
  Run(0.2);
  Lift();
  Run(0.5);
  EXPECT_FALSE(hold.Shown());

  Press(at);
  // Long enough for both the hold time and the pop in, with the finger still down.
  Run(0.5);
  ASSERT_TRUE(hold.Shown());
  EXPECT_FALSE(hold.tweens->isTweeningOut);
  Lift();
  scene.host.Step(2);
  EXPECT_TRUE(hold.tweens->isTweeningOut);
  // With the two frames above, the pop out gets 0.3 s in total. It must end with the panel
  // inactive and the anchor at scale 0.
  Run(0.2);
  EXPECT_FALSE(hold.Shown());
  EXPECT_FLOAT_EQ(hold.Scale(), 0.0f);
}

TEST_F(TooltipsTest, SetupOfAShownTooltipChangesNothingAndHidesNoOther) {
  TooltipButton first = Make("First", {-300, 0, 0}, TooltipType::Click);
  TooltipButton second = Make("Second", {300, 0, 0}, TooltipType::Click);
  // Setup is called directly, without a press, so what closes the first tooltip here is the second
  // one's Setup and not a release.
  first.controller->Setup(1);
  second.controller->Setup(1);
  Run(0.5);
  EXPECT_FALSE(first.Shown());
  ASSERT_TRUE(second.Shown());

  second.controller->Setup(1);
  // One frame is enough to tell: a hide would have set isTweeningOut, and a pop in started over
  // would have moved the scale away from 0.5.
  scene.host.Step();
  EXPECT_FALSE(second.tweens->isTweeningOut);
  EXPECT_NEAR(second.Scale(), 0.5f, 1e-4f);
}

// The anchor's scale is normally one over the grandparent's, 1 / 2 = 0.5. With a scale of 0 that
// division has no usable result, and with no grandparent there is nothing to divide by; both cases
// fall back to 1.
TEST_F(TooltipsTest, AGrandparentWithoutScaleShowsThePanelAtScaleOne) {
  struct Case {
    const char* what;
    float buttonScale;
    bool detach;
  };
  for (const Case& c : {Case{"x scale 0", 0, false}, Case{"no grandparent", 2, true}}) {
    SCOPED_TRACE(c.what);
    TooltipButton t = Make(std::string("Odd") + c.what, {0, 0, 0}, TooltipType::Click, c.buttonScale);
    // Cuts the holder loose from the button. The panel keeps its parent but loses its grandparent.
    if (c.detach) t.controller->GetTransform()->Parent()->SetParent(nullptr);
    t.controller->Setup(1);
    Run(0.5);
    EXPECT_NEAR(t.Scale(), 1.0f, 1e-4f);
    // Closes this case's tooltip and lets it finish, so the next case does not begin with one
    // still open.
    t.controller->Hide();
    Run(0.5);
  }
}

TEST_F(TooltipsTest, AManagerWithoutControllerOrDisabledShowsNothing) {
  const Vector3 at{0, 0, 0};
  TooltipButton t = Make("Plain", at, TooltipType::Hold);
  // Disabled while held: the pending show is dropped with the binding.
  Press(at);
  // Still within the hold time, so the show is pending when the manager is disabled. The finger
  // stays down for the next 0.5 s, which would otherwise be long enough to show it.
  Run(0.1);
  t.manager->SetEnabled(false);
  Run(0.5);
  EXPECT_FALSE(t.Shown());
  // Ends the first touch so that the Press further down is a new one.
  Lift();
  Run(0.1);

  // An enabled manager with no controller must take a full hold without showing the tooltip or
  // failing.
  t.manager->tooltipController = {};
  t.manager->SetEnabled(true);
  Press(at);
  Run(0.5);
  EXPECT_FALSE(t.Shown());
}

// The chest tooltip's entries and background by the guaranteed quantities.
TEST(TooltipChestContentTest, EntriesSitCentredAndTheBackgroundFitsTheirNumber) {
  Engine::TestHost host;
  GameObject* root = GameObject::Create("ChestTooltip");
  auto* content = root->AddComponent<Quenthal::UITooltipChestContent>();
  auto sliced = [&](const char* name) {
    return GameObject::Create(name, root->GetTransform())->AddComponent<Engine::SlicedSprite>();
  };
  auto* glow = sliced("Glow");
  auto* border = sliced("Border");
  auto* main = sliced("Main");
  content->slicedSpriteBackgroundGlow = glow;
  content->slicedSpriteBackgroundBorder = border;
  content->slicedSpriteBackgroundMain = main;
  GameObject* entries[3];
  Orvandel::Localization::LocalizedTextMesh* labels[3];
  for (int i = 0; i < 3; ++i) {
    entries[i] = GameObject::Create("Entry" + std::to_string(i), root->GetTransform());
    GameObject* label = GameObject::Create("Label", entries[i]->GetTransform());
    label->AddComponent<Engine::TextMesh>()->SetFont(Engine::FontRegistry::Default());
    labels[i] = label->AddComponent<Orvandel::Localization::LocalizedTextMesh>();
    labels[i]->SetMaxWidth(200);
    labels[i]->SetMaxHeight(60);
  }
  content->containerGuaranteedItemsQuantityRare = entries[0];
  content->containerGuaranteedItemsQuantityEpic = entries[1];
  content->containerGuaranteedItemsQuantityLegendary = entries[2];
  content->labelGuaranteedItemsQuantityRare = labels[0];
  content->labelGuaranteedItemsQuantityEpic = labels[1];
  content->labelGuaranteedItemsQuantityLegendary = labels[2];
  host.Step();

  struct Case {
    int rare, epic, legendary;
    // x of each entry, NAN when hidden
    float x[3];
    Vector2 glow, border, main;
  };
  // NAN marks a hidden entry because 0 is a real position. It never equals itself, so the checks
  // use isnan rather than a comparison.
  const float hidden = NAN;
  // Background widths follow the number of visible entries, not the quantities: the border is 500,
  // 870 or 1130 wide for one, two or three. Glow is 106 wider than the border, and main 10
  // narrower. The last row shows that a negative quantity hides its entry like 0, and that with
  // none visible the sizes are those for three.
  const Case cases[] = {
      {0, 2, 1, {hidden, -70, 70}, {976, 332}, {870, 230}, {860, 220}},
      {3, 0, 0, {0, hidden, hidden}, {606, 332}, {500, 230}, {490, 220}},
      {1, 1, 4, {-140, 0, 140}, {1236, 332}, {1130, 230}, {1120, 220}},
      {0, -1, 0, {hidden, hidden, hidden}, {1236, 332}, {1130, 230}, {1120, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rare) + " " + std::to_string(c.epic) + " " + std::to_string(c.legendary));
    // The same content object takes every row, so entries hidden by one row must come back in a
    // later one.
    content->SetInformations(c.rare, c.epic, c.legendary);
    const int quantities[] = {c.rare, c.epic, c.legendary};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(entries[i]->ActiveSelf(), !std::isnan(c.x[i])) << i;
      if (std::isnan(c.x[i])) continue;
      EXPECT_EQ(entries[i]->GetTransform()->LocalPosition(), (Vector3{c.x[i], 0, 0})) << i;
      EXPECT_EQ(labels[i]->TextMesh()->Text(), std::to_string(quantities[i]) + "x") << i;
    }
    EXPECT_EQ(glow->Dimensions(), c.glow);
    EXPECT_EQ(border->Dimensions(), c.border);
    EXPECT_EQ(main->Dimensions(), c.main);
  }
}

// The hub's touch effects, seen through the test scene's camera (one
// world unit a pixel), over a wide box the ray can hit.
class TouchFeedbackTest : public ::testing::Test {
 protected:
  TouchFeedbackTest() {
    for (const char* path : {kDefault, kChristmas})
      Engine::Templates::Register(path, [path] {
        GameObject* effect = GameObject::Create(path);
        // With play on awake off, an effect that is playing was started by a tap and not by its
        // creation.
        effect->AddComponent<Engine::ParticleSystem>()->SetPlayOnAwake(false);
        return effect;
      });
    GameObject* board = GameObject::Create("Board");
    board->GetTransform()->SetPosition({0, 0, 50});
    // The box is 400 wide around the origin, so it ends at x = 200 and a touch at x = 300 misses
    // it.
    board->AddComponent<Engine::BoxCollider>(Vector2{}, Vector2{400, 400});
  }

  Quenthal::UITouchFeedback* Make(const char* sceneName) {
    // The scene has to be active before the component is set up, because its name decides whether
    // the effects are made.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(sceneName));
    feedback = GameObject::Create("TouchFeedback")->AddComponent<Quenthal::UITouchFeedback>();
    feedback->camera = scene.camera;
    feedback->templateTouchEffectDefault = kDefault;
    feedback->templateTouchEffectEventChristmas = kChristmas;
    // The camera and templates are assigned after AddComponent, so the setup that uses them has to
    // wait for this frame.
    scene.host.Step();
    return feedback;
  }
  // Presses at one point and releases at another. The distance between them decides between tap
  // and drag; equal points give a plain tap.
  void Swipe(Vector2 from, Vector2 to) {
    scene.script->BeginTouch(0, Engine::Testing::UITestScene::ScreenOf(from.x, from.y));
    scene.host.Step();
    scene.script->MoveTouch(0, Engine::Testing::UITestScene::ScreenOf(to.x, to.y));
    // The move and the release are queued for the same frame, after a frame with the finger down
    // at the start point.
    scene.script->EndTouch(0);
    scene.host.Step(2);
  }
  // Counts effects still running from earlier swipes too, and gives 0 when no effects were made.
  int Playing() const {
    int n = 0;
    for (const auto& e : feedback->touchEffects) n += e->IsPlaying() ? 1 : 0;
    return n;
  }

  static constexpr const char* kDefault = "Tests/TouchEffectDefault";
  static constexpr const char* kChristmas = "Tests/TouchEffectChristmas";
  Engine::Testing::UITestScene scene;
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::UITouchFeedback* feedback = nullptr;
};

TEST_F(TouchFeedbackTest, ATapPlaysTheOldestEffectWhereTheRayHitsAndADragOrAMissPlaysNone) {
  Make("Main_Scene");
  ASSERT_TRUE(feedback->Enabled());
  ASSERT_EQ(feedback->touchEffects.size(), 5u);
  EXPECT_EQ(feedback->templateTouchEffect, kDefault);
  EXPECT_FLOAT_EQ(feedback->positionForSpown.z, -100.0f - 299.0f);
  // The list runs from the least to the most recently used effect: a tap takes the front one and
  // moves it to the back.
  const Engine::ParticleSystem* oldest = feedback->touchEffects.front().Get();

  Swipe({30, 40}, {45, 50});  // 18 px: a tap
  EXPECT_TRUE(oldest->IsPlaying());
  // x and y come from the release point, not from the press at {30, 40}. z is that of
  // positionForSpown, -399, and not the board's 50.
  EXPECT_EQ(oldest->GetTransform()->Position(), (Vector3{45, 50, -399}));
  EXPECT_EQ(feedback->touchEffects.back().Get(), oldest);

  Swipe({30, 40}, {30, 65});  // 25 px: a drag
  Swipe({300, 0}, {300, 0});  // beside the box
  // The one still playing is from the first tap; neither the drag nor the miss added another.
  EXPECT_EQ(Playing(), 1);

  // The first tap left the order B C D E A. Four more taps use B to E, and the fifth takes A again
  // and moves it to the origin.
  for (int i = 0; i < 5; ++i) Swipe({0, 0}, {0, 0});
  // The sixth tap in a row comes back to the first effect.
  EXPECT_EQ(feedback->touchEffects.back().Get(), oldest);
  EXPECT_EQ(oldest->GetTransform()->Position(), (Vector3{0, 0, -399}));
}

TEST_F(TouchFeedbackTest, TheThemePicksTheEffectAndOutsideTheHubOrSwitchedOffNothingIsMade) {
  struct Case {
    const char* what;
    const char* scene;
    const char* switchText;
    const char* theme;
    bool enabled;
    std::string effect;
  };
  const Case cases[] = {
      {"christmas", "Main_Scene", "", "1", true, kChristmas},
      {"easter keeps the template's", "Main_Scene", "", "2", true, "Tests/Kept"},
      {"switched off", "Main_Scene", "FALSE", "0", false, ""},
      {"another scene", "FightScene", "", "0", false, ""},
  };
  // A third template, distinct from the default and Christmas ones, shows whether the preset path
  // was kept or replaced.
  Engine::Templates::Register("Tests/Kept", [] {
    GameObject* effect = GameObject::Create("Kept");
    effect->AddComponent<Engine::ParticleSystem>()->SetPlayOnAwake(false);
    return effect;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    remote.remote["_GAME_TOUCH_EFFECT_IN_MAIN_MENU"] = c.switchText;
    remote.remote["_GAME_HOLIDAYS_TYPE"] = c.theme;
    // Several cases share a scene name, so a scene made by an earlier case is reused, and one is
    // created only when the lookup finds none.
    Engine::Scene* active = Engine::SceneManager::GetSceneByName(c.scene);
    Engine::SceneManager::SetActiveScene(active ? active : Engine::SceneManager::CreateScene(c.scene));
    feedback = GameObject::Create("TouchFeedback")->AddComponent<Quenthal::UITouchFeedback>();
    feedback->camera = scene.camera;
    feedback->templateTouchEffectDefault = kDefault;
    feedback->templateTouchEffectEventChristmas = kChristmas;
    // Preset before setup runs: theme "1" must overwrite it, while theme "2" must leave it as it
    // is.
    feedback->templateTouchEffect = "Tests/Kept";
    scene.host.Step();
    EXPECT_EQ(feedback->Enabled(), c.enabled);
    EXPECT_EQ(feedback->touchEffects.size(), c.enabled ? 5u : 0u);
    if (c.enabled) {
      EXPECT_EQ(feedback->templateTouchEffect, c.effect);
    }
    Swipe({0, 0}, {0, 0});
    EXPECT_EQ(Playing(), c.enabled ? 1 : 0);
    // Removes this case's component so that it does not also answer the next case's tap.
    GameObject::Destroy(feedback->GetGameObject());
  }
}

}  // namespace
