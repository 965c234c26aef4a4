// The chest widget away from the hub: the stand-alone layout, the move under
// the result screen's holder, the entrance with its token bar stopping short
// of the fight's gain, and the exit that waits for the refill panel.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "tests/screens/chests/ChestWidgetFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ChestWidget;
using Quenthal::Testing::Widget;

// Gives the widget a result screen to move into: one GameResultPopupTweens whose holder becomes
// the panel's parent when ReparentForGameResult runs. The frame time is fixed at 1/60 s, so 0.5 s
// comes to 30 frames.
class ChestWidgetStandAlone : public ChestWidget {
 protected:
  void SetUp() override {
    ChestWidget::SetUp();
    host.SetFrameTime(1.0f / 60);
    result = Engine::GameObject::Create("Result")->AddComponent<GameResultPopupTweens>();
    resultHolder = Engine::GameObject::Create("ChestsProgressParent", result->GetTransform());
    result->containerChestsProgressParent = resultHolder->GetTransform();
  }
  // The result screen's sequence after a won story fight, up to the entrance.
  void EnterResultScreen() {
    // The order matters. The layout ends with the panel under the widget itself, so reparenting
    // before it would be undone and the entrance would play outside the result screen.
    widget->PrepareMainModeIndependent();
    widget->ReparentForGameResult();
    widget->TweenInModeIndependent(false);
  }
  Engine::GameObject* Panel() const { return widget->containerChestProgress.Get(); }
  // True when both buttons are on, so a false result says at least one is off, not that both are.
  bool ButtonsOn() const { return widget->buttonRefill->Enabled() && widget->buttonChestOpen->Enabled(); }

  GameResultPopupTweens* result = nullptr;
  Engine::GameObject* resultHolder = nullptr;
};

TEST_F(ChestWidgetStandAlone, TheLayoutHidesTheWidgetUnderItsOwnObjectAtTheEntrancesStart) {
  Tokens(300, 60);
  widget->PrepareMainModeMainMenu();
  widget->ActivateComponent();
  widget->ToggleRefillInfo();
  // Longer than the 0.45 s opening, so the layout below meets a refill panel that is fully open
  // and has to clear it.
  host.StepSeconds(0.6);
  ASSERT_TRUE(widget->isRefillInfoActive);

  widget->PrepareMainModeIndependent();
  EXPECT_EQ(widget->currentPosition, Widget::CurrentPosition::Independent);
  EXPECT_EQ(Panel()->GetTransform()->Parent(), widget->GetTransform());
  EXPECT_FALSE(Panel()->ActiveSelf());
  EXPECT_FALSE(widget->containerRefillInfo->ActiveSelf());
  EXPECT_FALSE(widget->isRefillInfoActive);
  EXPECT_FALSE(widget->buttonRefill->Enabled());
  // These are the entrance's starting values. By its end the chest has slid from x -112 to 0 and
  // the boost bar has dropped from y -3 to -26.
  EXPECT_EQ(widget->containerChest->LocalPosition(), (Engine::Vector3{-112, -35, -0.3f}));
  EXPECT_EQ(widget->spriteChestToken->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(widget->spriteChest->Alpha(), 0);
  EXPECT_EQ(widget->progressBarTokens->Value(), 0);
  EXPECT_EQ(widget->containerProgressBarBoosts->LocalPosition().y, -3);
  EXPECT_EQ(widget->labelTextTapToRefill->GetTransform()->LocalPosition().y, -50);

  // Moved under the result screen, the first tap on the boost bar opens the panel.
  widget->ReparentForGameResult();
  EXPECT_EQ(Panel()->GetTransform()->Parent(), resultHolder->GetTransform());
  widget->TweenInModeIndependent(false);
  host.StepSeconds(Widget::IndependentInSeconds + 0.1);
  ASSERT_TRUE(ButtonsOn());
  // The toggle acts on isRefillInfoActive. Had the layout left it true, this first tap would close
  // the panel instead of opening it.
  widget->ToggleRefillInfo();
  EXPECT_TRUE(widget->isRefillInfoActive);
}

TEST_F(ChestWidgetStandAlone, TheEntranceFillsTheTokenBarToTheCountBeforeTheFightsGain) {
  Tokens(300, 60);
  // The bar's target is 300 - (40 + 10) = 250 tokens, half of the 500 the chest needs.
  chests->justAddedTokensBase = 40;
  chests->justAddedTokensBoost = 10;
  EnterResultScreen();
  EXPECT_TRUE(Panel()->ActiveSelf());
  EXPECT_TRUE(widget->isTweeningMain);
  host.StepSeconds(1.25);
  EXPECT_EQ(widget->progressBarTokens->Value(), 0) << "the bar waits for its turn";
  EXPECT_FALSE(ButtonsOn());
  host.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(widget->progressBarTokens->Value(), 250.0f / 500) << "300 held, 50 of them just won";
  EXPECT_EQ(widget->containerProgressBarBoosts->LocalPosition().y, -26);
  EXPECT_EQ(widget->containerChest->LocalPosition().x, 0);

  // A second entrance while one runs changes nothing: the first ends on time.
  widget->TweenInModeIndependent(false);
  // 1.75 s have already passed, so this stops 0.05 s after the first entrance is due to end. A
  // restarted one would still be tweening here.
  host.StepSeconds(Widget::IndependentInSeconds - 1.75 + 0.05);
  EXPECT_FALSE(widget->isTweeningMain);
  EXPECT_TRUE(ButtonsOn());
  EXPECT_EQ(widget->spriteChest->Alpha(), 1);
  EXPECT_EQ(widget->labelTokensCurrent->Alpha(), 1);
}

TEST_F(ChestWidgetStandAlone, WithoutAResultScreenTheEntranceLeavesTheButtonsOff) {
  Engine::Object::Destroy(result->GetGameObject());
  // Lets the destruction go through before the entrance starts.
  host.Step();
  widget->TweenInModeIndependent(true);
  host.StepSeconds(Widget::IndependentInSeconds + 0.1);
  EXPECT_FALSE(widget->isTweeningMain);
  EXPECT_TRUE(Panel()->ActiveSelf());
  EXPECT_FALSE(ButtonsOn());
}

TEST_F(ChestWidgetStandAlone, AnExitAskedWhileTheRefillPanelOpensWaitsForItAndASecondIsDropped) {
  Tokens(300, 60);
  EnterResultScreen();
  // An exit during the entrance does nothing.
  host.StepSeconds(0.5);
  widget->TweenOutModeIndependent();
  // An exit queued instead of ignored would start when the entrance ends and be 0.5 s into its 0.9
  // s here, with isTweeningMain still true.
  host.StepSeconds(Widget::IndependentInSeconds);
  ASSERT_FALSE(widget->isTweeningMain);
  ASSERT_TRUE(Panel()->ActiveSelf());

  widget->ToggleRefillInfo();
  host.StepSeconds(0.1);
  ASSERT_TRUE(widget->isTweeningRefillInfo);
  widget->TweenOutModeIndependent();
  // The first request is already held in actionOnTweenDisruptionFallback, and the buttons go off
  // at once although the exit has yet to start.
  widget->TweenOutModeIndependent();
  EXPECT_FALSE(ButtonsOn());
  EXPECT_TRUE(widget->actionOnTweenDisruptionFallback);
  EXPECT_FALSE(widget->isTweeningMain) << "nothing leaves before the panel is open";

  // Opened at 0.45 s, then closed over 0.5 s, then the exit's 0.9 s.
  host.StepSeconds(Widget::RefillInfoShowSeconds - 0.1 + 0.05);
  EXPECT_TRUE(widget->isTweeningMain);
  EXPECT_FALSE(widget->actionOnTweenDisruptionFallback);
  // About 1.1 s after the toggle: the panel finished closing near 0.95 s, so the exit is roughly
  // 0.15 s in and the chest panel is still active.
  host.StepSeconds(Widget::RefillInfoHideSeconds + 0.1);
  EXPECT_FALSE(widget->isRefillInfoActive);
  EXPECT_TRUE(Panel()->ActiveSelf()) << "leaving";
  host.StepSeconds(Widget::IndependentOutSeconds);
  EXPECT_FALSE(Panel()->ActiveSelf());
  EXPECT_FALSE(widget->isTweeningMain);
  // A second exit run after the first would need another 0.9 s, so it would still be tweening at
  // this point.
  host.StepSeconds(0.5);
  EXPECT_FALSE(widget->isTweeningMain) << "the dropped request never runs";
}

}  // namespace
