// The holiday day counter: its set-up without a holiday, the server-day
// replies, the one countdown, the reward button's mark and the way to the
// holiday scene.

#include <gtest/gtest.h>

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/HolidaysManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class Holidays : public Testing::CloudSaveFixture {
 protected:
  // The core is started and the remote parameters are ready before the holiday manager is created,
  // since it reads both. The two listeners are added last.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    pm.SetReady(true);
    holidays = Engine::GameObject::Create("Holidays")->AddComponent<HolidaysManager>();
    HolidaysManager::actionDayChanged.Add(dayChanged);
    HolidaysManager::OnTimeToNextDayChange.Add(tick);
  }
  // The events are static and both delegates capture this fixture, so they must be removed before
  // it is destroyed. The remaining time is static too and goes back to 0 for the next test.
  void TearDown() override {
    HolidaysManager::actionDayChanged.Remove(dayChanged);
    HolidaysManager::OnTimeToNextDayChange.Remove(tick);
    OPLUX::MultiplayerState::remainingDayTime = 0;
    CloudSaveFixture::TearDown();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The default of -1 tells a day that was never saved from one cleared to 0.
  static int32_t HolidayDay() { return Save().GetIntFromCore("CurrentHolidaysDay", -1); }

  Testing::RemoteParametersFake pm;
  HolidaysManager* holidays = nullptr;
  int dayChanges = 0, ticks = 0;
  // Kept as members so that TearDown can remove the very delegates SetUp added.
  Engine::Delegate<void()> dayChanged{[this] { ++dayChanges; }};
  Engine::Delegate<void()> tick{[this] { ++ticks; }};
};

TEST_F(Holidays, WithoutAHolidayTheSetUpClearsTheDaysAndAsksNothing) {
  // Old values for the set-up to clear. No holiday type is put into the remote parameters, which
  // is what makes this the case without a holiday.
  Save().SetIntFromCore("CurrentHolidaysDay", 4);
  HolidaysManager::SetlastHolidayDay(30);
  HolidaysManager::SetholidayButtonIsActive(true);
  holidays->Init();
  EXPECT_EQ(HolidayDay(), 0);
  EXPECT_EQ(HolidaysManager::lastHolidayDay(), 0);
  EXPECT_TRUE(HolidaysManager::holidayButtonIsActive()) << "the button is left as stored";
  EXPECT_FALSE(holidays->IsCountingDown());
  host->StepSeconds(3);
  EXPECT_EQ(ticks, 0);
  // The time keeps its marker for unknown, as no countdown ever wrote to it.
  EXPECT_EQ(holidays->timeToNextDayInSeconds, HolidaysManager::UnknownTimeToNextDay);
}

TEST_F(Holidays, AFirstReplyOfADayCountsItAndASecondOnlyRestartsTheCountdown) {
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  Save().SetIntFromCore("CurrentHolidaysDay", 3);
  OPLUX::MultiplayerState::remainingDayTime = 500;
  const Engine::DateTime february14(2027, 2, 14, Engine::DateTimeKind::Utc);

  holidays->OnTimeSuccess(february14);
  // The day of the year: 31 days of January and 14 of February make 45. It is stored so that a
  // later reply can be recognised as the same day.
  EXPECT_EQ(HolidaysManager::lastHolidayDay(), 45);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_TRUE(HolidaysManager::holidayButtonIsActive());
  EXPECT_EQ(HolidayDay(), 4);
  EXPECT_EQ(holidays->timeToNextDayInSeconds, 499) << "the first tick comes at once";

  // Stands for a player who has taken the reward. The second reply carries day 45 again, so it
  // must not switch the button back on or count a fifth day.
  HolidaysManager::SetholidayButtonIsActive(false);
  // The extra 0.05 s keeps the tenth tick clearly inside the span.
  host->StepSeconds(10.05);
  OPLUX::MultiplayerState::remainingDayTime = 300;
  holidays->OnTimeSuccess(february14);
  EXPECT_EQ(dayChanges, 1);
  EXPECT_FALSE(HolidaysManager::holidayButtonIsActive()) << "the day's reward was taken already";
  EXPECT_EQ(HolidayDay(), 4);
  EXPECT_EQ(holidays->timeToNextDayInSeconds, 299) << "restarted from the server's remaining time";
}

TEST_F(Holidays, SeveralRepliesInADayLeaveOneCountdownTickingOnceASecond) {
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "2";
  OPLUX::MultiplayerState::remainingDayTime = 1000;
  const Engine::DateTime day(2027, 3, 1, Engine::DateTimeKind::Utc);
  // Each reply restarts the countdown at 1000 and takes its first second at once, which leaves
  // 999. If the old countdowns survived, the 5 seconds below would bring 20 ticks and not 5.
  for (int i = 0; i < 4; ++i) holidays->OnTimeSuccess(day);
  ticks = 0;
  host->StepSeconds(5.05);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(holidays->timeToNextDayInSeconds, 999 - 5);
}

TEST_F(Holidays, TheCountdownsEndAsksAgain) {
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  // Two seconds are two ticks: one at once and one a second later, so 1.05 s is enough to reach
  // the end.
  OPLUX::MultiplayerState::remainingDayTime = 2;
  holidays->OnTimeSuccess(Engine::DateTime(2027, 3, 1, Engine::DateTimeKind::Utc));
  EXPECT_TRUE(holidays->IsCountingDown());
  host->StepSeconds(1.05);
  EXPECT_FALSE(holidays->IsCountingDown()) << "the day is over: Init asks for the new one";
  // Nothing answers the new question in this test, so the number of ticks has to stand still.
  const int ticked = ticks;
  host->StepSeconds(3);
  EXPECT_EQ(ticks, ticked);
}

TEST_F(Holidays, TheRewardButtonIsActiveOnlyWhileTheSavedMarkIsOne) {
  // The mark is stored as a number, and only exactly 1 counts as active; 2 shows that it isn't a
  // test for non-zero.
  for (const auto& [stored, active] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
    Save().SetIntFromCoreOP("holidayButtonActiveInt", stored);
    EXPECT_EQ(HolidaysManager::holidayButtonIsActive(), active) << stored;
  }
}

TEST_F(Holidays, TheHolidaySceneLoadsThroughTheBackgroundTransitions) {
  // The holiday manager changes scenes through this component, so it has to exist before the call.
  // No frame runs afterwards: the checks see the change just begun.
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  HolidaysManager::GoToChristmasScene();
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(VARNScenesManager::newScene, "ChristmasEventScene");
  EXPECT_EQ(scenes->intro, TransitionType::BackgroundIn);
  EXPECT_EQ(scenes->outro, TransitionType::BackgroundOut);
}

// At the very end of the server day the game server's remaining time is 0
// until its next configuration arrives: a reply then must not start a
// countdown that is over at once and asks again straight away.
TEST_F(Holidays, WithoutTheServersRemainingTimeTheCountdownRunsToTheEndOfTheUtcDay) {
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  ASSERT_NE(shared, nullptr);
  // Fixes the server clock for as long as this entry lives, so the reply and the time to the day's
  // end don't depend on the real time.
  NeighbourEntry<int64_t()> clock{SharedManagerNeighbours::ServerTimeNow, [] { return int64_t{1802000000}; }};
  OPLUX::MultiplayerState::remainingDayTime = 0;
  host->StepSeconds(0.05);  // the game state's own start asks once too
  // Starts after the game state's own question, so that the count below covers only the reply to
  // Init. The day stays 1 because both replies fall on the same day.
  Quenthal::Testing::LogCapture log;
  holidays->Init();
  host->StepSeconds(3.05);
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Holiday: day 1, button active"), 1u)
      << "one reply, not one as each countdown ends at once";
  // 1802000000 s is 11:33:20 UTC: 44800 s to the day's end, four ticks gone.
  EXPECT_EQ(holidays->timeToNextDayInSeconds, 44800 - 4);
}

TEST_F(Holidays, SeveralInitsInADayLeaveOneCountdown) {
  pm.remote["_GAME_HOLIDAYS_TYPE"] = "1";
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  NeighbourEntry<int64_t()> clock{SharedManagerNeighbours::ServerTimeNow, [] { return int64_t{1802000000}; }};
  OPLUX::MultiplayerState::remainingDayTime = 1000;
  host->StepSeconds(0.05);
  for (int i = 0; i < 3; ++i) holidays->Init();
  host->StepSeconds(0.05);
  ticks = 0;
  // Read after the replies have come and taken their first second, so only steady ticking is
  // measured: 3 in 3 seconds, where three countdowns side by side would give 9.
  const int32_t left = holidays->timeToNextDayInSeconds;
  host->StepSeconds(3.05);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(holidays->timeToNextDayInSeconds, left - 3);
}

}  // namespace
