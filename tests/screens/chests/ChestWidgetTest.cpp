// The hub's chest widget as its builder makes it: the numbers it shows for
// the chest-token model in the hub and stand-alone layouts, the boost bar's
// bands, the chest sprites, the open button's guards, the daily limit
// labels, the timers, and the handlers it holds only while enabled.

#include "tests/screens/chests/ChestWidgetFixture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::ChestWidget;
using Widget = UIChestProgressMini;

// ---------------------------------------------------------------- numbers

TEST_F(ChestWidget, TheTokenFigureShowsTheCapOnlyOnTheHubAndLeavesOutTheLastWin) {
  // Ten times the 500 the chest needs: the label shows the real count, while the bar stops at 1.
  Tokens(5000, 100);
  widget->PrepareMainModeMainMenu();
  EXPECT_EQ(Text(widget->labelTokensCurrent), "<color=#EE0054FF>MAX 5000</color>/500");
  EXPECT_EQ(widget->progressBarTokens->Value(), 1);
  // The widget is still laid out for the hub, so it is the argument, not the current layout, that
  // drops the MAX prefix.
  widget->SetData(false);
  EXPECT_EQ(Text(widget->labelTokensCurrent), "5000/500") << "stand-alone: no prefix";

  // A win of 40 base and 20 bonus tokens on top of 100: the flight adds them.
  Tokens(160, 100);
  chests->justAddedTokensBase = 40;
  chests->justAddedTokensBoost = 20;
  chests->justReducedBoostBy = 20;
  chests->SetcurrentChestTokensBoost(80);
  // The labels show the state before the win: 160 - 40 - 20 = 100 tokens, and a pool of 80 + 20 =
  // 100.
  widget->SetData(true);
  EXPECT_EQ(Text(widget->labelTokensCurrent), "100/500");
  EXPECT_EQ(Text(widget->labelBoostsCurrent), "100/100") << "the pool before the win took its share";
  // After the chest opens or the pool refills, the model's own values.
  widget->RefreshDataAfterChestOpen();
  EXPECT_EQ(Text(widget->labelTokensCurrent), "160/500");
  EXPECT_EQ(Text(widget->labelBoostsCurrent), "80/100");
}

TEST_F(ChestWidget, APoolAboveItsRefillSizeReadsAsFullInEveryFigure) {
  // A fresh save's pool holds the tutorial's 200 tokens in a pool of 100.
  Tokens(0, 100);
  chests->SetcurrentChestTokensBoost(200);
  widget->SetData(true);
  EXPECT_EQ(Text(widget->labelBoostsCurrent), "100/100");
  widget->RefreshDataAfterChestOpen();
  EXPECT_EQ(Text(widget->labelBoostsCurrent), "100/100");
  // The cap applies to a positive size: 175 of 100 reads 100/100, but 40 of 0 keeps its 40. A
  // plain minimum would turn that last case into 0/0.
  const struct {
    int32_t tokens, size;
    const char* text;
  } cases[] = {{80, 100, "80/100"}, {100, 100, "100/100"}, {175, 100, "100/100"}, {0, 100, "0/100"}, {40, 0, "40/0"}};
  for (const auto& c : cases) EXPECT_EQ(Widget::BoostPoolText(c.tokens, c.size), c.text) << c.tokens << "/" << c.size;
}

TEST_F(ChestWidget, TheMultiplierReadsAsTheFloatsShortestText) {
  // A fixed number of decimals would fail one of these cases: one decimal gives x2.0 and cuts
  // 1.25, two give x1.50.
  const struct {
    float multiplier;
    const char* text;
  } cases[] = {{1.5f, "x1.5"}, {2.0f, "x2"}, {1.25f, "x1.25"}};
  ShowRefillPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    chests->chestTokensData.tokensBoostMultiplier = c.multiplier;
    // The multiplier is written straight into the model, so the labels need a new SetData before
    // they are read.
    widget->SetData(true);
    EXPECT_EQ(Text(widget->labelBoostsMultiplier), c.text);
    EXPECT_EQ(Text(widget->labelBoostMultiplierVideoAd), c.text);
    EXPECT_EQ(Text(widget->labelBoostMultiplierDiamonds), c.text);
  }
  EXPECT_EQ(Text(widget->labelAdditionalTokensVideoAd), "+30");
  // The same 60 that a diamond refill adds to the pool in the last test, from 20 to 80.
  EXPECT_EQ(Text(widget->labelAdditionalTokensDiamonds), "+60");
  EXPECT_EQ(Text(widget->labelButtonRefillDiamonds), "25");
}

// The cases sit on both sides of each limit. The thumb changes colour between 15 and 16 and
// between 49 and 50, while the hint goes away between 50 and 51, so a pool of exactly 50 has the
// full colour and still asks for a refill. The figure itself changes colour at 0 but not at 15,
// although the thumb is the same for both.
TEST_F(ChestWidget, TheBoostBarTakesItsBandColourAndTheRefillHintShowsUpToHalf) {
  const Engine::Color depleted = Widget::colorProgressBoostDepleted;
  const Engine::Color normal = Widget::colorProgressBoostNormal;
  const Engine::Color full = Widget::colorProgressBoostFull;
  const struct {
    int32_t pool;  // of 100
    Engine::Color thumb;
    bool hint;
    bool timer;
    Engine::Color numbers;
  } cases[] = {
      {0, depleted, true, true, depleted},     {15, depleted, true, true, Engine::Color::white()},
      {16, normal, true, true, Engine::Color::white()}, {49, normal, true, true, Engine::Color::white()},
      {50, full, true, true, Engine::Color::white()},   {51, full, false, true, Engine::Color::white()},
      {100, full, false, false, Engine::Color::white()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pool);
    Tokens(10, c.pool);
    widget->PrepareMainModeMainMenu();
    const Engine::Color thumb = widget->spriteProgressBoostsThumb->GetColor();
    EXPECT_EQ(thumb, c.thumb);
    EXPECT_EQ(Shown(widget->labelTextTapToRefill), c.hint);
    EXPECT_EQ(widget->labelBoostsCurrent->Color(), c.numbers);
    EXPECT_EQ(Shown(widget->labelBoostsTimer), c.timer);
    // While the timer is showing, the figure stays at x 0. A full pool has nothing to wait for, so
    // the timer is hidden and the figure moves to 50.5.
    EXPECT_EQ(widget->labelBoostsCurrent->GetTransform()->LocalPosition().x, c.timer ? 0.0f : 50.5f);
  }
}

TEST_F(ChestWidget, TheHubLayoutPutsThePanelUnderTheHubsHolderWithItsButtonsOff) {
  EXPECT_FALSE(widget->GetGameObject()->ActiveSelf()) << "hidden until a layout shows it";
  // Moves the panel off the origin first, so the zero position checked below has to come from the
  // layout and not from the way the panel was built.
  widget->containerChestProgress->GetTransform()->SetLocalPosition({30, 40, 0});
  widget->PrepareMainModeMainMenu();
  Engine::Transform* panel = widget->containerChestProgress->GetTransform();
  EXPECT_EQ(panel->Parent(), holder->GetTransform());
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(widget->GetGameObject()->ActiveSelf());
  EXPECT_EQ(widget->currentPosition, Widget::CurrentPosition::MainMenu);
  EXPECT_FALSE(widget->buttonChestOpen->Enabled());
  EXPECT_FALSE(widget->buttonRefill->Enabled());
  // A layout leaves both buttons off, and ActivateComponent is the separate step that turns them
  // on. The switch to the stand-alone layout below turns the open button off again, so an earlier
  // activation does not carry over.
  widget->ActivateComponent();
  EXPECT_TRUE(widget->buttonChestOpen->Enabled());
  EXPECT_TRUE(widget->buttonRefill->Enabled());

  widget->PrepareMainModeIndependent();
  EXPECT_EQ(panel->Parent(), widget->GetTransform());
  EXPECT_FALSE(widget->buttonChestOpen->Enabled());
}

TEST_F(ChestWidget, EachSagaChestShowsItsSpriteAndAnyOtherTypeKeepsTheLast) {
  // The order of the rows counts. Step 2 comes last and expects chestBoss because step 5 ran just
  // before it; placed after step 1 it would have to expect chestBig.
  const struct {
    int32_t step;
    const char* sprite;
  } cases[] = {{0, "chestNormal"}, {1, "chestBig"}, {3, "chestGrand"}, {4, "chestSparkling"}, {5, "chestBoss"},
               {2, "chestBoss"}};  // step 2: a Sponsor chest has no sprite of its own
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    Save().SetIntFromCore(ChestManager::CurrentSagaStepKey, c.step);
    widget->SetData(true);
    EXPECT_EQ(widget->spriteChest->SpriteName(), c.sprite);
  }
}

TEST_F(ChestWidget, AChestOpenOrRefillMovesTheBarsInFourTenthsOfASecond) {
  Tokens(100, 20);
  widget->PrepareMainModeMainMenu();
  // The layout sets the bar at once, 100 / 500 = 0.2, with no frame stepped. The refill event
  // further down moves it over time instead.
  ASSERT_FLOAT_EQ(widget->progressBarTokens->Value(), 0.2f);
  Tokens(400, 80);
  ChestManager::OnRefillByTime.Raise();
  host.StepSeconds(0.2);
  // Read in the middle of the 0.4 s move. The checks ask for a value strictly between the two
  // ends, so they hold whatever easing the tween uses.
  const float halfway = widget->progressBarTokens->Value();
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  // 0.45 s in total, just past the end of the move. Both bars land on 0.8, from 400 / 500 tokens
  // and 80 / 100 in the pool.
  host.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(widget->progressBarTokens->Value(), 0.8f);
  EXPECT_FLOAT_EQ(widget->progressBarBoosts->Value(), 0.8f);
  EXPECT_FALSE(widget->containerTapToOpen->ActiveSelf());

  Tokens(500, 80);
  ChestManager::OnRefillByDiamonds.Raise();
  // No frame is stepped after the event, so the call to tap has to appear at once and not when the
  // bars have finished moving.
  EXPECT_TRUE(widget->containerTapToOpen->ActiveSelf()) << "a full chest calls for a tap";
  EXPECT_TRUE(Engine::Tweens::IsTweening(std::string(Widget::TapToOpenTweenId)));
}

// ---------------------------------------------------------------- rules

TEST_F(ChestWidget, AFullChestStaysClosedWhileTheRefillTutorialRunsOrTheBackKeyIsLocked) {
  auto* back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>();
  // 600 tokens are more than the 500 this chest needs, so a tap that opens nothing was stopped by
  // a guard and not by a lack of tokens.
  Tokens(600, 100);
  widget->PrepareMainModeMainMenu();
  widget->ActivateComponent();

  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 1);
  widget->buttonChestOpen->SimulateClick();
  EXPECT_EQ(chests->currentChestTokens(), 600);
  EXPECT_EQ(chests->currentStepInSaga(), 0);

  // With the key at 2 the tutorial no longer stands in the way, which leaves the lock below as the
  // one thing that can stop the tap.
  Save().SetIntFromCore(ChestManager::TutorialRefillKey, 2);
  {
    // The lock lasts as long as this token. The inner block ends its life, and the check after the
    // block relies on that to find the key free.
    const Engine::LockToken lock = VARNBackButtonManager::Hold("test");
    ASSERT_TRUE(back->isLocked());
    widget->buttonChestOpen->SimulateClick();
    EXPECT_EQ(chests->currentChestTokens(), 600);
    EXPECT_EQ(chests->currentStepInSaga(), 0);
  }
  EXPECT_FALSE(back->isLocked());
}

TEST_F(ChestWidget, ASecondTapWhileTheChestOpensOpensNothingMore) {
  RegisterPopupTemplates();
  // Opening a chest takes the back key through its popup, so the popup managers have to exist
  // before the first tap. Without them the second tap would meet no lock.
  BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
  // Enough for this chest (500) and the next one (800).
  Tokens(2000, 100);
  widget->PrepareMainModeMainMenu();
  widget->ActivateComponent();
  widget->buttonChestOpen->SimulateClick();
  ASSERT_EQ(chests->currentChestTokens(), 1500);
  // Gives the opening popup a frame to come up and take the back key before the second tap
  // arrives.
  host.Step();
  widget->buttonChestOpen->SimulateClick();
  // The 1500 tokens left would still pay for the next chest at 800, so a second opening would show
  // here as 700 and a saga step of 2.
  EXPECT_EQ(chests->currentChestTokens(), 1500) << "the opening popup holds the back key: the tap is ignored";
  EXPECT_EQ(chests->currentStepInSaga(), 1);
  VARNPopupManager::Instance()->Clear();
}

TEST_F(ChestWidget, AFullChestOfTheFirstFewPointsAtItselfAndGivesTheTapBack) {
  auto* back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>();
  // The tutorial belongs to the first three chests: with 0 or 2 opened it runs, with 3 it does
  // not.
  const struct {
    int32_t opened;
    bool tutorial;
  } cases[] = {{0, true}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    Save().SetIntFromCore("ChestOpened", c.opened);
    Tokens(500, 100);
    // One level more than the tutorial takes off, so the counter tells the outcomes apart: 4 - 3 =
    // 1 with the tutorial, 4 without. Input is switched off as well, to show that the tutorial
    // turns it back on.
    for (int i = 0; i < 4; ++i) back->Lock();
    SharedManager::DisableUiInput();
    widget->PrepareMainModeMainMenu();
    UITutorialElement* highlight = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonChest);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->isActive, c.tutorial);
    EXPECT_EQ(back->LockCounter(), c.tutorial ? 1 : 4) << "three levels off for the tutorial's tap";
    EXPECT_EQ(Engine::UIManager::Install(*Engine::Runtime::Current()).InputEnabled(), c.tutorial);
    EXPECT_TRUE(widget->containerTapToOpen->ActiveSelf());

    // Opening takes the highlight away; with no popups nothing is taken.
    back->ForceUnlock();
    // The layout leaves the open button off and nothing here calls ActivateComponent, so the
    // opening is called directly instead of through a click.
    widget->OpenChest();
    EXPECT_FALSE(highlight->isActive);
    // In the round with 3 chests opened no tutorial has turned input back on, so the round has to
    // do it before it ends.
    SharedManager::EnableUiInput();
  }
}

TEST_F(ChestWidget, ARefillAwayFromTheHubLeavesTheFirstChestTutorialAndTheBackKeyAlone) {
  auto* back = Engine::GameObject::Create("Back")->AddComponent<VARNBackButtonManager>();
  Save().SetIntFromCore("ChestOpened", 0);
  Tokens(100, 20);
  widget->PrepareMainModeMainMenu();
  // A scene change hides the panel and holds the key while it loads.
  widget->PrepareMainModeIndependent();
  const Engine::LockToken loading = VARNBackButtonManager::Hold("scene change");
  // A full chest with none opened yet meets the tutorial's conditions on the hub. Here the
  // stand-alone layout is what has to hold it back when the refill event arrives.
  Tokens(500, 80);
  ChestManager::OnRefillByTime.Raise();
  EXPECT_TRUE(back->isLocked()) << "the loading keeps its lock";
  const UITutorialElement* hidden = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonChest);
  // Either outcome will do: no live highlight for the chest button, or one that is not active.
  EXPECT_TRUE(!hidden || !hidden->isActive);

  // Back on the hub the full chest points at itself.
  widget->PrepareMainModeMainMenu();
  const UITutorialElement* shown = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonChest);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isActive);
  // The loading token is still in scope, so the key is free because the tutorial took that lock
  // off, not because the token ended.
  EXPECT_FALSE(back->isLocked());
}

TEST_F(ChestWidget, TheDailyLimitLabelsShowAtZeroUnlessTheSwitchesAreOff) {
  const struct {
    const char* name;
    int32_t left;
    const char* switchValue;  // null: the default
    bool shown;
  } cases[] = {
      {"3 of 5, default", 3, nullptr, false},
      {"0 of 5, default", 0, nullptr, true},
      {"3 of 5, switch off", 3, "false", true},
  };
  ShowRefillPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the round before may have set. A null switchValue then leaves both keys absent,
    // and the defaults apply.
    pm.remote.erase("_GAME_CHEST_DISABLE_ADS_LIMIT_LABEL");
    pm.remote.erase("_GAME_CHEST_DISABLE_DIAMONDS_LIMIT_LABEL");
    if (c.switchValue) {
      // By default the labels wait until nothing is left for the day. With the value false they
      // show at any count, as the row with 3 left checks.
      pm.remote["_GAME_CHEST_DISABLE_ADS_LIMIT_LABEL"] = c.switchValue;
      pm.remote["_GAME_CHEST_DISABLE_DIAMONDS_LIMIT_LABEL"] = c.switchValue;
    }
    chests->SetcurrentAdsLimit(c.left);
    chests->SetcurrentRefillByDiamondsLimit(c.left);
    widget->SetData(true);
    EXPECT_EQ(Shown(widget->labelAvailableAds), c.shown);
    EXPECT_EQ(Shown(widget->labelAvailableRefillByDiamonds), c.shown);
    // The text is kept up to date even while the label is hidden, so it is already right when the
    // label appears.
    EXPECT_EQ(Text(widget->labelAvailableAds), std::to_string(c.left) + "/5");
    EXPECT_EQ(Text(widget->labelAvailableRefillByDiamonds), std::to_string(c.left) + "/5");
  }
}

TEST_F(ChestWidget, BelowTheAdsLevelOnlyTheDiamondRefillShowsInTheMiddle) {
  // Both tiers get the same limit, so the result does not depend on which of them the player falls
  // into.
  pm.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL"] = "10";
  pm.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "10";
  const struct {
    int32_t passed;
    bool video;
    float diamondsX;
  } cases[] = {{5, false, 0}, {15, true, 52}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passed);
    StoryManager::SetLastPassedLevelMain(c.passed);
    widget->SetData(true);
    EXPECT_EQ(widget->containerRefillVideoAd->GetGameObject()->ActiveSelf(), c.video);
    EXPECT_TRUE(widget->containerRefillDiamonds->GetGameObject()->ActiveSelf());
    // With the video option hidden the diamond refill takes the middle, x 0. With both showing
    // they stand evenly to either side, at -52 and 52.
    EXPECT_EQ(widget->containerRefillDiamonds->LocalPosition().x, c.diamondsX);
    if (c.video) {
      EXPECT_EQ(widget->containerRefillVideoAd->LocalPosition().x, -52);
    }
  }
}

TEST_F(ChestWidget, CountDownsReadInHoursAndMinutesMinutesOrSeconds) {
  // 3725 s is 1 h, 2 min and 5 s: the seconds are dropped and the minutes padded to two digits.
  // 90061 s reads 25h 01m because hours are not turned into days. Anything below one second gives
  // an empty text. That includes negative infinity, which must be caught before any conversion to
  // a whole number, since C++ leaves that conversion undefined.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {
      {3725, "1h 02m"},   {125, "2m"}, {59, "59s"}, {0.5f, ""}, {0, ""},
      {-std::numeric_limits<float>::infinity(), ""}, {90061, "25h 01m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Widget::TimerText(c.seconds), c.text);
  }
}

TEST_F(ChestWidget, TheTimersTickIntoTheLabelsOnlyWhileTheWidgetIsEnabled) {
  auto* timers = Engine::GameObject::Create("FreePacks")->AddComponent<FreePacksManager>();
  // A time counts when its _set flag is true. Further down, clearing the flag alone empties the ad
  // label although the stored time is still 125.
  timers->_timeToNextAds_set = true;
  timers->_timeToNextAds = 125;
  timers->_timeToTokensRefill_set = true;
  timers->_timeToTokensRefill = 3725.8f;
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(Text(widget->labelTimerChestTokenRefillNextAd), "") << "hidden since its creation: not listening";

  widget->PrepareMainModeMainMenu();
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(Text(widget->labelTimerChestTokenRefillNextAd), "2m");
  EXPECT_EQ(widget->labelBoostsTimer->Parameters().at(0), "10");
  EXPECT_EQ(widget->labelBoostsTimer->Parameters().at(1), "1h 02m");

  // Below a second the boost timer keeps its text; no timer known: no text.
  timers->_timeToTokensRefill = 0.5f;
  timers->_timeToNextAds_set = false;
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(widget->labelBoostsTimer->Parameters().at(1), "1h 02m");
  EXPECT_EQ(Text(widget->labelTimerChestTokenRefillNextAd), "");

  // A second layout subscribes again without doubling; a hidden widget no longer listens.
  widget->GetGameObject()->SetActive(false);
  widget->PrepareMainModeMainMenu();
  timers->_timeToNextAds_set = true;
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(Text(widget->labelTimerChestTokenRefillNextAd), "2m");
  widget->GetGameObject()->SetActive(false);
  // 59 s would read as 59s, so a label still at 2m shows that the hidden widget did not handle the
  // event.
  timers->_timeToNextAds = 59;
  FreePacksManager::OnFreePackTimerChange.Raise();
  EXPECT_EQ(Text(widget->labelTimerChestTokenRefillNextAd), "2m");
}

TEST_F(ChestWidget, TheRefillButtonsWorkOnlyWhileTheWidgetIsEnabled) {
  shared->SetDiamonds(int64_t{100}, "test", true);
  Tokens(10, 20);
  widget->buttonRefillDiamonds->SimulateClick();
  EXPECT_EQ(chests->currentChestTokensBoost(), 20) << "hidden since its creation";

  widget->PrepareMainModeMainMenu();
  widget->buttonRefill->SimulateClick();
  EXPECT_TRUE(widget->containerRefillInfo->ActiveSelf()) << "the boost bar opens the refill panel";
  // Its options answer once it has opened.
  host.StepSeconds(0.5f);
  widget->buttonRefillDiamonds->SimulateClick();
  // The diamond refill adds 60 to the 20 in the pool and uses up one of the day's five refills.
  EXPECT_EQ(chests->currentChestTokensBoost(), 80);
  EXPECT_EQ(Text(widget->labelBoostsCurrent), "80/100") << "the refill event refreshed the numbers";
  EXPECT_EQ(Text(widget->labelAvailableRefillByDiamonds), "4/5");

  widget->GetGameObject()->SetActive(false);
  // Four refills are still left for the day, so the limit is not what stops this click: hiding the
  // widget has taken its handlers off.
  widget->buttonRefillDiamonds->SimulateClick();
  EXPECT_EQ(chests->currentChestTokensBoost(), 80);
}

}  // namespace
