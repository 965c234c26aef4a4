// The PvP button's line: the unlock level, a new league, or the league's
// count-down, which stops while the application is paused.

#include "screens/hub/UIButtonPvp.h"

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "net/server/MultiplayerState.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/screens/hub/HubButtonsFixture.h"

namespace {

using namespace Quenthal;

// The line is chosen when the button is shown, so the tests hide it, change the league or the
// tutorial, and show it again.
class UIButtonPvpTest : public Testing::HubButtonsFixture {
 protected:
  void SetUp() override {
    HubButtonsFixture::SetUp();
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    button = Make<UIButtonPvp>("ButtonPvp", &line);
    button->labelInfo = line;
  }
  void TearDown() override {
    // The flag lives in the save manager, which outlasts the fixture. Left there, it would make
    // the next test begin with an ended league.
    VARNSaveLoadManager::Instance().DeleteKey("endLeague");
    HubButtonsFixture::TearDown();
  }
  static void SetLeagueEnded(bool ended) { VARNSaveLoadManager::Instance().SetBool("endLeague", ended); }
  Engine::Runtime& Runtime() { return core.Host().GetRuntime(); }

  TutorialManager* tutorial = nullptr;
  UIButtonPvp* button = nullptr;
  Label* line = nullptr;
};

TEST_F(UIButtonPvpTest, TheCountDownShowsDaysAndHoursHoursAndMinutesMinutesOrUnderAMinute) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Values sit on both sides of each change of unit: 86400 is the first with days, 86399 the last
  // without. Smaller units are dropped, not rounded, so 3599 s reads 59m. Zero and negative times
  // read "<1m" instead of showing a negative count.
  const Case cases[] = {
      {90061, "1d 1h"}, {86400, "1d 0h"}, {86399, "23h 59m"}, {3600, "1h 0m"}, {3599, "59m"},
      {60, "1m"},       {59, "<1m"},      {0, "<1m"},        {-90061, "<1m"},
  };
  Wake(button);
  for (const Case& c : cases) {
    button->SetTimeToEnd(c.seconds);
    EXPECT_EQ(Parameter(line), c.text) << c.seconds;
  }
}

TEST_F(UIButtonPvpTest, TheLineIsTheUnlockLevelANewLeagueOrTheLeaguesCountDown) {
  tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Locked;
  // The limit is the last level to pass, and the line names the one after it: 6 reads as 7.
  remote.remote["_GAME_QUICKFIGHT_UNLOCK_AT_LEVEL"] = "6";
  Wake(button);
  EXPECT_EQ(Key(line), "ID_UNLOCK_AT_X_LEVEL");
  EXPECT_EQ(Parameter(line), "7");

  // Hiding and showing again is what makes the button choose its line afresh.
  button->GetGameObject()->SetActive(false);
  tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  // An ended league takes the place of the count-down, so no repetition may be running beside it.
  SetLeagueEnded(true);
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(Key(line), "ID_NOTIFICATION_NEW_LEAGUE");
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));

  button->GetGameObject()->SetActive(false);
  SetLeagueEnded(false);
  OPLUX::MultiplayerState::remainingLeagueTime = 3601;
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(Key(line), "ID_PVP_LEAGUE_END_IN");
  EXPECT_EQ(Parameter(line), "1h 0m");
  core.Host().Step();
  core.Host().StepSeconds(1);
  // The first step comes with the next frame and the second one second later: 3601, 3600, 3599.
  EXPECT_EQ(button->currentTime, 3599);
  EXPECT_EQ(Parameter(line), "59m");

  // A league that ends while counting stops the count-down at its next step.
  SetLeagueEnded(true);
  core.Host().StepSeconds(1);
  EXPECT_EQ(Key(line), "ID_NOTIFICATION_NEW_LEAGUE");
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));
}

TEST_F(UIButtonPvpTest, WithoutAServerTimeTheLineReadsOfflineAndCountsNothing) {
  tutorial->currentTutorialQuickFightStep = EnumTutorialQuickFightStep::Finished;
  // A remaining time of zero stands for no time received yet. It gives the offline line and not a
  // count-down reading "<1m".
  OPLUX::MultiplayerState::remainingLeagueTime = 0;
  Wake(button);
  EXPECT_EQ(Key(line), "ID_INTERNET_NOT_REACHABLE_SHORT");
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));
  // Two seconds leave room for several steps, so a repetition started by mistake would have
  // overwritten the line.
  core.Host().StepSeconds(2);
  EXPECT_EQ(Key(line), "ID_INTERNET_NOT_REACHABLE_SHORT") << "no count-down took the line";

  // The first reply's time starts the count-down at the next showing.
  button->GetGameObject()->SetActive(false);
  OPLUX::MultiplayerState::remainingLeagueTime = 120;
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(Key(line), "ID_PVP_LEAGUE_END_IN");
  // No frame has run since the showing, so the full 120 s is still there.
  EXPECT_EQ(Parameter(line), "2m");
}

TEST_F(UIButtonPvpTest, APauseStopsTheCountDownAndAResumeStartsItTwoSecondsLater) {
  OPLUX::MultiplayerState::remainingLeagueTime = 3700;
  Wake(button);
  core.Host().Step();
  Runtime().SetPaused(true);
  EXPECT_FALSE(button->IsInvoking("InvokeTimer"));
  // The value is kept to show that the pause freezes it and that the resume leaves it alone during
  // the delay.
  const int32_t paused = button->currentTime;
  core.Host().StepSeconds(1);
  EXPECT_EQ(button->currentTime, paused);

  // The time changes while paused. The old "1h 1m" must survive to 1.9 s after the resume, and the
  // new 59 s appears only when the delay of 2 s has passed.
  OPLUX::MultiplayerState::remainingLeagueTime = 59;
  Runtime().SetPaused(false);
  core.Host().StepSeconds(1.9);
  EXPECT_EQ(button->currentTime, paused);
  EXPECT_EQ(Parameter(line), "1h 1m");
  core.Host().StepSeconds(0.2);
  EXPECT_EQ(Parameter(line), "<1m");
  EXPECT_TRUE(button->IsInvoking("InvokeTimer"));
  // The hub controller restarts it at once, whatever runs.
  OPLUX::MultiplayerState::remainingLeagueTime = 90061;
  // Unlike a resume, this call reads the remaining time immediately, so 90061 s shows without a
  // frame being stepped.
  button->StartTimer();
  EXPECT_EQ(Parameter(line), "1d 1h");
}

TEST_F(UIButtonPvpTest, NoCountDownStartsAfterLeavingWithinTheResumeDelayOrOnAResumeWhileDisabled) {
  OPLUX::MultiplayerState::remainingLeagueTime = 3700;
  Wake(button);
  core.Host().Step();
  Runtime().SetPaused(true);
  Runtime().SetPaused(false);
  core.Host().StepSeconds(1);
  // The button is hidden one second into the delay, so the waiting start has to be dropped as well
  // as any running count-down.
  button->GetGameObject()->SetActive(false);
  line->SetText("ID_OTHER");
  core.Host().StepSeconds(2);
  EXPECT_FALSE(button->IsInvoking("InvokeTimer")) << "left within the delay";
  EXPECT_EQ(Key(line), "ID_OTHER");

  button->GetGameObject()->SetActive(true);
  // Showing the button has just started a count-down. Disabling must stop it, and the resume that
  // follows must not schedule another.
  button->SetEnabled(false);
  line->SetText("ID_OTHER");
  Runtime().SetPaused(true);
  Runtime().SetPaused(false);
  // Three seconds outlast the resume delay, so a start that was still scheduled would have shown
  // itself.
  core.Host().StepSeconds(3);
  EXPECT_FALSE(button->IsInvoking("InvokeTimer")) << "resumed while disabled";
  EXPECT_EQ(Key(line), "ID_OTHER");
}

}  // namespace
