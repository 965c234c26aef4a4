// The chest widget in motion: the bars' counts, colours and bursts, the
// tap-to-open call-out, the token flight from its markers, the refill panel's
// timed opening and closing, and the video token button's states.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/CurrencyFlyInContent.h"
#include "screens/chests/UIChestTokensSource.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/TopHUDController.h"
#include "tests/screens/chests/ChestWidgetFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ChestWidget;
using Widget = UIChestProgressMini;
using Source = Widget::CurrencySource;
using Engine::Color;
using Engine::Tweens;

// Compares red, green and blue with a tolerance of 0.01 each, because a tweened colour need not
// end on the exact value. Alpha is left out.
bool Near(Color a, Color b) {
  constexpr float e = 0.01f;
  return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e;
}

class ChestWidgetMotion : public ChestWidget {
 protected:
  void SetUp() override {
    ChestWidget::SetUp();
    // Fixes the frame at a sixtieth of a second, so that frame counts in these tests can be read
    // as times: 45 frames are 0.75 s.
    host.SetFrameTime(1.0f / 60);
  }
  // The chest full: the hub layout brings the call-out up; its entrance ends in 0.2 s.
  void FullChestOnTheHub() {
    // 500 is the regular chest's full need in this fixture. The amounts are set before the layout
    // is prepared, because the layout decides from them whether the call-out appears.
    Tokens(500, 100);
    widget->PrepareMainModeMainMenu();
    host.StepSeconds(0.3f);
  }
  // Creates a live marker at a world position. Where several share a source, the order in which a
  // test creates them decides which one the widget takes.
  UIChestTokensSource* Marker(const char* name, Source source, Engine::Vector3 at = {0, 0, 0}) {
    auto* marker = Engine::GameObject::Create(name)->AddComponent<UIChestTokensSource>();
    marker->SetSource(source);
    marker->GetTransform()->SetPosition(at);
    return marker;
  }
  // Compares addresses only and never follows the marker pointer, so a test may ask about a marker
  // that has already been destroyed.
  static bool Listed(const Widget& w, const UIChestTokensSource* marker) {
    for (const auto& h : w.chestTokensSources)
      if (h.Get() == marker) return true;
    return false;
  }
  // A top bar whose fly-in manager carries the tokens.
  CurrencyAnimationManager* TopBarFlyIns() {
    RegisterCurrencyFlyInTemplates();
    Engine::GameObject* bar = Engine::GameObject::Create("TopHUD");
    // The bar is switched off before it gets its controller and stays off. In these tests it only
    // carries the reference to the fly-in manager.
    bar->SetActive(false);
    auto* hud = bar->AddComponent<TopHUDController>();
    Engine::GameObject* holder = Engine::GameObject::Create("FlyIns");
    CurrencyAnimationManager* manager = BuildCurrencyAnimationManager(*holder->GetTransform());
    hud->currencyAnimationManager = manager;
    return manager;
  }
  void TearDown() override {
    // Runs after every test of this fixture, including those that never registered the templates,
    // and before the base fixture resets the run.
    UnregisterCurrencyFlyInTemplates();
    ChestWidget::TearDown();
  }
  bool CalloutUp() const { return widget->containerTapToOpen->ActiveSelf(); }
  static bool InputOn() { return Engine::UIManager::Instance()->InputEnabled(); }
  // Without a back-button manager this answers false. A test that expects the lock must create the
  // manager first, or it would fail for the wrong reason.
  static bool BackLocked() {
    const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    return back && back->isLocked();
  }
};

// ---------------------------------------------------------------- bars

TEST_F(ChestWidgetMotion, ATokenBarLeavingFullFadesItsOverlayAndTakesTheCalloutDownBeforeItMoves) {
  FullChestOnTheHub();
  ASSERT_TRUE(CalloutUp());
  ASSERT_TRUE(widget->spriteProgressTokensFull->GetGameObject()->ActiveSelf());

  // The steps run one after the other: overlay and call-out leave during the first 0.2 s, then the
  // bar needs its 0.4 s, which ends the whole at 0.6 s. The checks fall at 0.1, 0.22 and 0.67 s.
  widget->TweenProgressBarTokens(0.4f, 0.4f, false);
  EXPECT_TRUE(Tweens::IsTweening(std::string(Widget::TapToOpenHideTweenId))) << "the call-out goes first";
  host.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(widget->progressBarTokens->Value(), 1) << "the bar waits for the overlay";
  // Halfway through the fade the alpha is only held to a wide range, so the test does not depend
  // on the easing curve.
  const float half = widget->spriteProgressTokensFull->Alpha();
  EXPECT_GT(half, 0.1f);
  EXPECT_LT(half, 0.9f);
  host.StepSeconds(0.12f);
  EXPECT_FALSE(widget->spriteProgressTokensFull->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(CalloutUp());
  EXPECT_LT(widget->progressBarTokens->Value(), 1) << "moving from 0.2 s on";
  host.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(widget->progressBarTokens->Value(), 0.4f);
}

// The lower edge of the full band belongs to it: 0.49 still gives the normal colour and 0.5 the
// full one. Each wait of 0.3 s outlasts the 0.2 s tween, so the settled colour is read.
TEST_F(ChestWidgetMotion, TheBoostThumbTakesTheColourOfItsTargetsBand) {
  const struct {
    float target;
    Color colour;
  } cases[] = {{0.15f, Widget::colorProgressBoostDepleted},
               {0.49f, Widget::colorProgressBoostNormal},
               {0.5f, Widget::colorProgressBoostFull}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    widget->TweenProgressBarBoosts(c.target, 0.2f, false);
    host.StepSeconds(0.3f);
    EXPECT_TRUE(Near(widget->spriteProgressBoostsThumb->GetColor(), c.colour));
  }
}

TEST_F(ChestWidgetMotion, ABoostCountWritesEachValueOverTheLimitInGreenWhileItCountsAndWhiteAfter) {
  chests->chestTokensData.refillBaseLimit = 400;
  chests->SetcurrentChestTokensBoost(200);
  // The count runs back from the pool before the win to the pool now: 200 + 150 = 350 down to 200.
  // The bar's target of 0.5 is the same 200 out of 400.
  chests->justReducedBoostBy = 150;
  widget->PrepareMainModeMainMenu();
  std::vector<std::string> texts;
  // Stores a text only when it differs from the last one, so the list holds the steps of the count
  // and not one entry per frame.
  auto record = [&] {
    const std::string t = Text(widget->labelBoostsCurrent);
    if (texts.empty() || texts.back() != t) texts.push_back(t);
  };
  widget->TweenProgressBarBoosts(0.5f, 1.5f, true);
  // Recorded before any frame passes, because the starting value may be gone after the first step.
  record();
  Color atFifth{}, atSecond{};
  for (int frame = 0; frame < 120; ++frame) {
    host.StepSeconds(1.0f / 60);
    record();
    // Frame 13 is the fourteenth step, about 0.23 s in and just after the label has turned green.
    // Frame 60 is about 1.02 s, well inside the count of 1.5 s.
    if (frame == 13) atFifth = widget->labelBoostsCurrent->Color();
    if (frame == 60) atSecond = widget->labelBoostsCurrent->Color();
  }
  // Start and end alone would make two texts. A third proves that the label passed through values
  // in between.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.front(), "350/400");
  EXPECT_EQ(texts.back(), "200/400");
  EXPECT_TRUE(Near(atFifth, Widget::colorProgressBoostFull)) << "green from 0.2 s";
  EXPECT_TRUE(Near(atSecond, Widget::colorProgressBoostFull)) << "green while it counts";
  EXPECT_TRUE(Near(widget->labelBoostsCurrent->Color(), Color::white())) << "white once the count is done";
}

TEST_F(ChestWidgetMotion, TheCapPrefixShowsOnlyOnTheValueAtTheCap) {
  const int32_t cap = chests->maxCapChestTokens();
  const struct {
    int32_t value;
    std::string text;
  } cases[] = {{cap - 1, Engine::FormatInt32(cap - 1, "N0") + "/500"},
               {cap, "<color=#EE0054FF>MAX " + Engine::FormatInt32(cap, "N0") + "</color>/500"},
               {1234, "1,234/500"}};
  for (const auto& c : cases) {
    // If the cap happened to be 1234 itself, that value would rightly carry the prefix and the
    // expected plain text would be wrong.
    if (c.value == 1234 && cap == 1234) continue;
    widget->WriteTokensCount(c.value, 500, cap);
    EXPECT_EQ(widget->TokensCountText(), c.text);
  }

  // A count that ends on the cap: the prefix on its last value alone.
  chests->SetcurrentChestTokens(cap);
  // Six tokens just added make the count start six below the cap and end on it. The earlier values
  // must stay plain even though the total has already reached the cap.
  chests->justAddedTokensBase = 6;
  chests->justAddedTokensBoost = 0;
  widget->TweenProgressBarTokens(1, 0.5f, true);
  std::vector<std::string> texts{widget->TokensCountText()};
  // 45 frames are 0.75 s, enough for the count of 0.5 s to finish.
  for (int frame = 0; frame < 45; ++frame) {
    host.Step();
    if (texts.back() != widget->TokensCountText()) texts.push_back(widget->TokensCountText());
  }
  ASSERT_GE(texts.size(), 3u);
  for (size_t i = 0; i + 1 < texts.size(); ++i) EXPECT_EQ(texts[i].find("MAX"), std::string::npos) << texts[i];
  // Searching backwards from position 0 can only match at the start, so this tests that the text
  // begins with the coloured prefix.
  EXPECT_EQ(texts.back().rfind("<color=#EE0054FF>MAX ", 0), 0u) << texts.back();
}

// ---------------------------------------------------------------- call-out

TEST_F(ChestWidgetMotion, ACalloutAlreadyUpStaysAsItIsAndTheRefillTutorialShowsNone) {
  FullChestOnTheHub();
  ASSERT_TRUE(CalloutUp());
  Engine::Transform* callout = widget->containerTapToOpen->GetTransform();
  host.StepSeconds(0.3f);
  // Scale and tween count are taken right before the second call and compared with no frame in
  // between. Any difference would come from that call.
  const Engine::Vector3 scale = callout->LocalScale();
  const int running = Tweens::ActiveCount();
  widget->ShowTapToOpen();
  EXPECT_EQ(callout->LocalScale().x, scale.x) << "no new entrance from its small size";
  EXPECT_EQ(Tweens::ActiveCount(), running);

  Tweens::Kill(std::string(Widget::TapToOpenTweenId));
  host.StepSeconds(0.2f);
  ASSERT_FALSE(CalloutUp()) << "killing the id takes it down";
  // The chest is still full, so the due refill tutorial is the only thing left that can hold the
  // call-out back.
  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 1);
  widget->ShowTapToOpen();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(CalloutUp());
}

// ---------------------------------------------------------------- token sources

TEST_F(ChestWidgetMotion, AGainWithoutAMarkerOfItsSourceStartsAtTheFallbackAndEmptiesTheList) {
  widget->PrepareMainModeMainMenu();
  UIChestTokensSource* total = Marker("Total", Source::PostGameTotal);
  // No marker, the widget's own included, carries None.
  widget->SetCurrencySource(Source::None);
  EXPECT_EQ(widget->currentCurrencySource.Get(), widget->fallbackCurrencySource.Get());
  EXPECT_TRUE(widget->chestTokensSources.empty());
  widget->SetCurrencySource(Source::PostGameTotal);
  EXPECT_EQ(widget->currentCurrencySource.Get(), total);
}

TEST_F(ChestWidgetMotion, TheFirstLiveMarkerIsTakenDestroyedOnesAreDroppedAndInactiveOnesSkipped) {
  widget->PrepareMainModeMainMenu();
  UIChestTokensSource* first = Marker("First", Source::PostGameTotal);
  UIChestTokensSource* second = Marker("Second", Source::PostGameTotal);
  UIChestTokensSource* third = Marker("Third", Source::PostGameTotal);
  widget->SetCurrencySource(Source::PostGameTotal);
  EXPECT_EQ(widget->currentCurrencySource.Get(), first);

  Engine::Object::Destroy(first->GetGameObject());
  second->GetGameObject()->SetActive(false);
  // Lets a frame pass after the destruction before the widget searches again.
  host.Step();
  widget->SetCurrencySource(Source::PostGameTotal);
  EXPECT_EQ(widget->currentCurrencySource.Get(), third);
  EXPECT_FALSE(Listed(*widget, first)) << "the destroyed one is gone";
  EXPECT_TRUE(Listed(*widget, second)) << "a disabled marker stays listed";
}

TEST_F(ChestWidgetMotion, AHubGainHoldsTheInputAndBackKeyUntilTheLastLandingAndPutsTheMarkerBack) {
  TopBarFlyIns();
  // The lock can only be seen through this manager; without it BackLocked would report false
  // throughout.
  Engine::GameObject::Create("BackButton")->AddComponent<VARNBackButtonManager>();
  widget->PrepareMainModeMainMenu();
  const Engine::Vector3 at{40, -60, 0};
  UIChestTokensSource* marker = Marker("Total", Source::PostGameTotal, at);
  // The model already holds the new total when the flight starts. With 20 of the 120 just added,
  // the bar has to count from 100 up to 120.
  chests->SetcurrentChestTokens(120);
  chests->justAddedTokensBase = 20;
  bool done = false;
  ASSERT_TRUE(InputOn());
  widget->AddTokens(Source::PostGameTotal, Widget::Action([&] { done = true; }));
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(BackLocked());
  EXPECT_NE(marker->GetTransform()->Position().z, at.z) << "the flight starts at the fallback's depth";
  // Stays true only if input and back key were held in every frame of the flight. The predicate
  // below updates it once per check and ends the wait when the gain is over.
  bool heldInFlight = true;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        if (!widget->isTweeningAddTokens) return true;
        heldInFlight = heldInFlight && !InputOn() && BackLocked();
        return false;
      },
      600));
  EXPECT_TRUE(heldInFlight) << "held while icons are still flying";
  EXPECT_TRUE(InputOn()) << "the last icon has landed";
  EXPECT_FALSE(BackLocked());
  // The completion callback may come later than the unlocking, so it gets a wait of its own. The
  // marker's position, whose depth was changed for the flight, is checked only after it.
  ASSERT_TRUE(host.RunUntil([&] { return done; }, 300));
  EXPECT_EQ(marker->GetTransform()->Position(), at);
  EXPECT_EQ(Text(widget->labelTokensCurrent), "120/500") << "the bar counted up to the new tokens";

  // Stand-alone, on the result screen, nothing is locked.
  widget->PrepareMainModeIndependent();
  done = false;
  widget->AddTokens(Source::PostGameTotal, Widget::Action([&] { done = true; }));
  EXPECT_TRUE(InputOn());
  EXPECT_FALSE(BackLocked());
  ASSERT_TRUE(host.RunUntil([&] { return done; }, 600));
}

// ---------------------------------------------------------------- refill panel

TEST_F(ChestWidgetMotion, ATogglePartWayThroughTheOpeningOrClosingDoesNothing) {
  widget->PrepareMainModeMainMenu();
  widget->ToggleRefillInfo();
  host.StepSeconds(0.3f);
  widget->ToggleRefillInfo();
  EXPECT_TRUE(widget->isTweeningRefillInfo) << "still opening";
  host.StepSeconds(0.2f);
  EXPECT_TRUE(widget->isRefillInfoActive);
  EXPECT_FALSE(widget->isTweeningRefillInfo) << "opened at 0.45 s";
  EXPECT_TRUE(widget->buttonRefillDiamonds->Enabled());

  widget->ToggleRefillInfo();
  host.StepSeconds(0.4f);
  widget->ToggleRefillInfo();
  EXPECT_TRUE(widget->containerRefillInfo->ActiveSelf()) << "still closing";
  host.StepSeconds(0.15f);
  EXPECT_FALSE(widget->containerRefillInfo->ActiveSelf()) << "closed at 0.5 s";
  EXPECT_FALSE(widget->isRefillInfoActive);
}

TEST_F(ChestWidgetMotion, TheRefillTutorialKeepsAnOpenPanelOpen) {
  widget->PrepareMainModeMainMenu();
  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 1);
  widget->ToggleRefillInfo();
  // Longer than the opening of 0.45 s, so the next toggle is not ignored merely because the panel
  // is still moving. The 0.6 s after it would likewise be enough for a full closing.
  host.StepSeconds(0.5f);
  widget->ToggleRefillInfo();
  host.StepSeconds(0.6f);
  EXPECT_TRUE(widget->isRefillInfoActive);
  EXPECT_TRUE(widget->containerRefillInfo->ActiveSelf());
}

TEST_F(ChestWidgetMotion, ADiamondOptionWithoutARefillLeftIsGreyedAndItsTapChangesNothing) {
  // 20 diamonds cover the price of 10, so the missing refill is the only reason for the grey
  // button. A tap that went through would leave 10 diamonds and raise the pool from 20 to 80.
  shared->SetDiamonds(int64_t{20}, "test", true);
  chests->chestTokensData.costRefillInDiamonds = 10;
  chests->SetcurrentRefillByDiamondsLimit(0);
  Tokens(10, 20);
  widget->PrepareMainModeMainMenu();
  widget->ToggleRefillInfo();
  host.StepSeconds(0.5f);
  EXPECT_EQ(widget->spriteButtonRefillDiamondsBg->SpriteName(), "buttonSlicedBigBW");
  EXPECT_TRUE(Near(widget->labelButtonRefillDiamonds->Color(), UIConstants::colorUILabelDisabled));
  widget->buttonRefillDiamonds->SimulateClick();
  EXPECT_EQ(chests->currentChestTokensBoost(), 20);
  EXPECT_EQ(shared->Diamonds(), 20);

  chests->SetcurrentRefillByDiamondsLimit(2);
  // The open panel has to be prepared again to show the new limit; changing the model's counter
  // alone is not relied on to repaint it.
  widget->PrepareRefillInfo();
  EXPECT_EQ(widget->spriteButtonRefillDiamondsBg->SpriteName(), "buttonSlicedBigYellow");
}

// ---------------------------------------------------------------- video token button

TEST_F(ChestWidgetMotion, TheVideoTokenButtonIgnoresTapsWhenNoVideoCanBeShownOrTokensAreFlying) {
  pm.videoAvailable = true;
  chests->chestTokensData.tokensFromAd = 40;
  Tokens(100, 100);
  widget->PrepareMainModeMainMenu();
  using State = ChestTokensAdRefillState;
  for (State state : {State::AdUnavailable, State::AdUnavailableWithTime, State::Disabled}) {
    // The state is set directly, past the rules that normally derive it, so the tap handler is
    // tested on its own.
    widget->currentButtonChestTokensAdRefillState = state;
    widget->RefillChestTokensVideoAd();
    EXPECT_FALSE(PluginManagerBinding::VideoCallback) << static_cast<int>(state);
  }
  widget->currentButtonChestTokensAdRefillState = State::Refill;
  widget->isTweeningAddTokens = true;
  widget->RefillChestTokensVideoAd();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "during a gain";
  widget->isTweeningAddTokens = false;
  // The same call now goes through, which shows that the refusals above came from the state and
  // the running gain, not from a missing video.
  widget->RefillChestTokensVideoAd();
  EXPECT_TRUE(PluginManagerBinding::VideoCallback);
}

TEST_F(ChestWidgetMotion, AVideoThatFillsTheChestStartsTheCallout) {
  pm.videoAvailable = true;
  chests->chestTokensData.tokensFromAd = 40;
  // 25 tokens are missing of 500. The video's 40 is cut to those 25, so the state is RefillToOpen
  // and the total ends on exactly 500.
  Tokens(475, 100);
  widget->PrepareMainModeMainMenu();
  host.StepSeconds(0.3f);
  ASSERT_EQ(widget->currentButtonChestTokensAdRefillState, ChestTokensAdRefillState::RefillToOpen);
  EXPECT_TRUE(widget->containerChestTokensAdRefill->ActiveSelf());
  EXPECT_FLOAT_EQ(widget->containerChestProgress->GetTransform()->LocalPosition().x, Widget::AdRefillShiftMainMenu);
  widget->buttonChestTokensAdRefill->SimulateClick();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
  EXPECT_EQ(chests->currentChestTokens(), 500);
  // The call-out is awaited because the tokens reach the model at once, while the widget still has
  // to play the gain before it shows a full chest.
  ASSERT_TRUE(host.RunUntil([&] { return CalloutUp(); }, 600));
  EXPECT_FLOAT_EQ(widget->progressBarTokens->Value(), 1);
}

TEST_F(ChestWidgetMotion, TurningDisabledOnTheHubSlidesThePanelBackInAFifthOfASecond) {
  pm.videoAvailable = true;
  chests->chestTokensData.tokensFromAd = 40;
  // 400 tokens are missing, far more than the video's 40, so the button offers a plain refill and
  // the panel stands shifted beside it.
  Tokens(100, 100);
  widget->PrepareMainModeMainMenu();
  host.StepSeconds(0.3f);
  ASSERT_EQ(widget->currentButtonChestTokensAdRefillState, ChestTokensAdRefillState::Refill);
  Engine::Transform* panel = widget->containerChestProgress->GetTransform();
  ASSERT_FLOAT_EQ(panel->LocalPosition().x, Widget::AdRefillShiftMainMenu);

  pm.remote["_GAME_CHEST_DISABLE_REFILL_BY_ADS_TOTAL"] = "true";
  widget->RefreshChestTokensAdRefill();
  // The state changes at once, while the panel needs 0.2 s to return. At 0.1 s it is still between
  // the negative shift and zero, and at 0.25 s it has arrived and the button is hidden.
  EXPECT_EQ(widget->currentButtonChestTokensAdRefillState, ChestTokensAdRefillState::Disabled);
  host.StepSeconds(0.1f);
  EXPECT_LT(panel->LocalPosition().x, 0);
  EXPECT_GT(panel->LocalPosition().x, Widget::AdRefillShiftMainMenu);
  host.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(panel->LocalPosition().x, 0);
  EXPECT_FALSE(widget->containerChestTokensAdRefill->ActiveSelf());
}

}  // namespace
