/*
 * Builds the game's shared widgets from their registered templates and checks them as a player
 * would see them: wired, hidden or shown at the right time, and answering clicks and taps. Each
 * test instantiates or attaches a widget, triggers it, lets the host run some frames and then
 * reads alpha, activity or text. Time passes only through the host, so tweens advance only when a
 * test steps it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/generic/UITooltipChestContent.h"
#include "app/popups/generic/UITooltipController.h"
#include "app/popups/generic/UITouchFeedback.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/indicators/UIClockTweens.h"
#include "app/widgets/indicators/UILoadingIconTweens.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIItem.h"
#include "engine/core/RunWide.h"
#include "game/GameContent.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/GameScenes.h"
#include "game/content/TooltipPrefabs.h"
#include "state/SharedManager.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::GameObject;
using namespace Quenthal;

// Registers the whole game content before each test and clears the run-wide state after it. The
// time scale is put back to 1 as well, so a scale changed in one test cannot slow or stop the
// next. A frame lasts 0.05 seconds, so StepSeconds(0.3) is about six frames.
class WidgetTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameContent(); }
  void TearDown() override {
    Engine::RunWideState::Reset();
    Engine::Time::SetTimeScale(1);
  }
  Engine::TestHost host{{.frameTime = 0.05f}};
};

TEST_F(WidgetTemplatesTest, TheWovenBackdropIsWiredTransparentAndShowsWhole) {
  GameObject* object = Engine::Templates::Instantiate(kWovenBackgroundTemplate);
  ASSERT_NE(object, nullptr);
  auto* woven = object->GetComponent<UIWovenBackgroundController>();
  ASSERT_NE(woven, nullptr);
  ASSERT_TRUE(woven->spriteBackground && woven->spriteDimmer && woven->spriteVignette);
  ASSERT_EQ(woven->rows.size(), 6u);
  // A frame runs before the alphas are read, so the zeros hold after the widget has been stepped
  // and not just at its creation.
  host.Step();
  // The last tile of the last row is watched both before and after Show, so the change from 0 to 1
  // is seen on one and the same tile.
  const UIWovenTile* last = woven->rows.back()->tiles.back().Get();
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->spriteTile->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(woven->spriteBackground->Alpha(), 0.0f);

  woven->Show(UIWovenBackgroundController::AnimationType::AlternatingRows, nullptr, false);
  host.StepSeconds(1);
  EXPECT_FLOAT_EQ(last->spriteTile->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(woven->spriteVignette->Alpha(), 1.0f);
}

// A screen backed by the woven sheet gives up its frame, title and dimmer;
// when the sheet cannot be made it keeps all three.
TEST_F(WidgetTemplatesTest, AWovenScreenGivesUpItsFrameOnlyWhenTheBackdropIsMade) {
  // The order matters: SetUp has registered the template, the first turn takes it away and the
  // second puts it back.
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "with the backdrop" : "without the backdrop");
    if (!registered) Engine::Templates::Unregister(kWovenBackgroundTemplate);
    else RegisterBackdropTemplates();
    GameObject* screen = GameObject::Create("Screen");
    auto* popup = screen->AddComponent<PopupController>();
    GameObject* content = GameObject::Create("Content");
    content->GetTransform()->SetParent(screen->GetTransform());
    auto* frame = content->AddComponent<Engine::SlicedSprite>();
    // Starts the frame from a known visible colour, so an alpha of 0 further down can only come
    // from the call under test.
    frame->SetColor(Engine::Color::white());
    GameObject* bar = GameObject::Create("TitleBar");
    bar->GetTransform()->SetParent(content->GetTransform());
    GameObject* title = GameObject::Create("Title");
    title->GetTransform()->SetParent(content->GetTransform());
    // The call below receives only the popup and a transform, so this link and the parenting above
    // are its ways to the frame, the bar and the title.
    popup->Content = content;
    // Read before the call, because a successful call overwrites it with 0.
    const float dimmer = popup->OverlayShowAlpha;

    Quenthal::Testing::LogCapture log;
    UIWovenBackgroundController* woven = AddWovenScreenBackdrop(popup, screen->GetTransform());
    EXPECT_EQ(woven != nullptr, registered);
    EXPECT_EQ(frame->GetColor().a == 0, registered);
    EXPECT_EQ(bar->ActiveSelf(), !registered);
    EXPECT_EQ(title->ActiveSelf(), !registered);
    EXPECT_EQ(popup->OverlayShowAlpha, registered ? 0 : dimmer);
    // The missing template's path must appear in the log, and must not appear when the backdrop
    // was made.
    EXPECT_EQ(log.Contains(kWovenBackgroundTemplate), !registered);
    GameObject::Destroy(screen);
  }
}

TEST_F(WidgetTemplatesTest, TheLoadingIconStartsHiddenAndTheClockTicks) {
  GameObject* icon = Engine::Templates::Instantiate(kLoadingIconTemplate);
  ASSERT_NE(icon, nullptr);
  auto* loading = icon->GetComponent<UILoadingIconTweens>();
  ASSERT_TRUE(loading && loading->bg && loading->spriteAxe && loading->spriteAxeTrail);
  EXPECT_FALSE(icon->ActiveSelf());
  loading->ShowLoadingTween(false);
  // 21 frames of 0.05 seconds, one more than a full second.
  host.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(loading->bg->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(loading->assets.front()->Alpha(), 1.0f);

  GameObject* clockObject = Engine::Templates::Instantiate(kClockTemplate);
  ASSERT_NE(clockObject, nullptr);
  auto* clock = clockObject->GetComponent<UIClockTweens>();
  ASSERT_TRUE(clock && clock->spriteHand && clock->spriteClock);
  // Nothing has been called on the clock and no frame has run since it was made, so it must start
  // its tween by itself.
  EXPECT_TRUE(Engine::Tweens::IsTweening(clock->TweenId()));
}

TEST_F(WidgetTemplatesTest, AnAttachedClickTooltipAndTheChestTooltipShow) {
  GameObject* buttonObject = GameObject::Create("Button");
  auto* button = buttonObject->AddComponent<Engine::UIItem>();
  UITooltipController* tooltip =
      AttachTooltip(*button, UITooltipManager::EnumTooltipType::Click, "ID_RETRY", {0, 120, -1});
  ASSERT_NE(tooltip, nullptr);
  // The tooltip hangs two levels below the button, with one object in between.
  EXPECT_EQ(tooltip->GetTransform()->Parent()->Parent(), buttonObject->GetTransform());
  host.Step();
  // Attaching must not show it; only the click below may.
  EXPECT_FALSE(tooltip->GetGameObject()->ActiveSelf());
  button->SimulateClick();
  host.StepSeconds(0.3);
  EXPECT_TRUE(tooltip->GetGameObject()->ActiveSelf());

  GameObject* chest = Engine::Templates::Instantiate(kChestTooltipTemplate);
  ASSERT_NE(chest, nullptr);
  auto* content = chest->GetComponent<UITooltipChestContent>();
  ASSERT_TRUE(content && content->containerGuaranteedItemsQuantityEpic && content->labelGuaranteedItemsQuantityEpic);
  // The second number is the epic count: 2 gives the label "2x".
  content->SetInformations(0, 2, 1);
  // This tooltip has no button to click, so the test opens it directly through Setup.
  chest->GetComponent<UITooltipController>()->Setup(1);
  host.StepSeconds(0.3);
  EXPECT_TRUE(chest->ActiveSelf());
  EXPECT_EQ(content->labelGuaranteedItemsQuantityEpic->TextMesh()->Text(), "2x");
  EXPECT_FLOAT_EQ(content->containerGuaranteedItemsQuantityLegendary->GetTransform()->LocalPosition().x, 70.0f);
  EXPECT_EQ(content->slicedSpriteBackgroundMain->Dimensions(), (Engine::Vector2{860, 220}));
}

// The hub, reached as the game reaches it, plays an effect where it is tapped.
TEST_F(WidgetTemplatesTest, ATapOnTheHubPlaysATouchEffect) {
  // Static flags, set before the first scene loads; the wait further down polls this one.
  VARNScenesManager::IsWhileChangingScene = false;
  SharedManager::IsOfflineGameMode = true;
  // Fixes the screen size, so that the tap at 900, 200 lies inside it.
  Engine::Screen::SetResolution(1280, 720);
  auto script = std::make_shared<Engine::InputScript>();
  // The script is shared between the test and the input system, which is how a tap added later
  // still arrives.
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(script);
  ASSERT_TRUE(Engine::SceneManager::LoadScene(kFirstScene));
  host.Step();
  VARNScenesManager::Instance()->LoadLevel(kHubScene);
  // The limit of 400 makes a scene change that never ends fail the test and not hang it.
  ASSERT_TRUE(host.RunUntil([] { return !VARNScenesManager::IsWhileChangingScene; }, 400));
  host.Step();
  GameObject* feedbackObject = GameObject::Find("TouchFeedback");
  ASSERT_NE(feedbackObject, nullptr);
  auto* feedback = feedbackObject->GetComponent<UITouchFeedback>();
  ASSERT_NE(feedback, nullptr);
  ASSERT_TRUE(feedback->Enabled());
  // Five effects exist beforehand, and the first tap is expected to use the last of them.
  ASSERT_EQ(feedback->touchEffects.size(), 5u);

  script->Tap(0, {900, 200});
  // The tap is only scripted above; it takes effect as these frames run.
  host.Step(3);
  EXPECT_TRUE(feedback->touchEffects.back()->IsPlaying());
}

}  // namespace
