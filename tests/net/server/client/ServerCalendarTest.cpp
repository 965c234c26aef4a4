// The server calendar as application-information replies set it: the day
// from the server time, the stored day and week indices and their events in
// reply order, the named week queues, the highscore-reset timers matched by
// position, the nearest period end, the re-poll wait and the timers on a
// tick the test drives.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/json/JsonSerializer.h"
#include "tests/net/server/client/ClientFixture.h"

namespace Quenthal::Testing {
namespace {

using OPLUX::GetApplicationInfoArgs;
using OPLUX::MultiplayerState;
using OPLUX::Timer;
using Prefs = Engine::PlayerPrefs;

// A tick the test moves by hand.
struct ManualTick {
  // In milliseconds, since Advance multiplies seconds by 1000. It starts above zero, so a timer
  // that wrongly counted from tick 0 would show 1 second here.
  int32_t now = 1000;
  ManualTick() {
    // The source captures this object by address, so it must stay in place for as long as the
    // source is set.
    Timer::SetTickSource([this] { return now; });
  }
  // An empty source takes the lambda out again, so no later timer calls into an object that is
  // gone.
  ~ManualTick() { Timer::SetTickSource({}); }
  // The sum is taken unsigned because passing the largest int32_t in signed arithmetic would be
  // undefined. From 2147483147, 1.5 seconds gives 2147484647, which turns back into -2147482649.
  // Seconds must not be negative: a negative double has no defined conversion to uint32_t. Parts
  // below a millisecond are cut off.
  void Advance(double seconds) { now = static_cast<int32_t>(static_cast<uint32_t>(now) + static_cast<uint32_t>(seconds * 1000)); }
};

// Hands replies straight to the client and writes down every calendar event it hears as text.
// Comparing the whole list checks which events were raised, how often and in what order.
class ServerCalendarTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // No server traffic: replies are applied by hand.
    plugins.remote["OPLUX_ENABLED"] = "false";
    client = Start();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use client without a
    // null check of their own.
    ASSERT_NE(client, nullptr);
    MultiplayerState::DayEnded += Engine::Delegate<void()>([this] { heard.push_back("day"); });
    MultiplayerState::WeekEnded += Engine::Delegate<void()>([this] { heard.push_back("week"); });
    // The text is made while the event is being raised, so the week in it shows that the queue
    // already holds its new week when handlers run.
    MultiplayerState::QueuedWeekEnded += Engine::Delegate<void(const OPLUX::WeekQueue&)>(
        [this](const OPLUX::WeekQueue& q) { heard.push_back("queue " + q.Name + " " + std::to_string(q.Week())); });
    MultiplayerState::HighscoreReset += Engine::Delegate<void()>([this] { heard.push_back("reset"); });
    MultiplayerState::HighscoreResetMulti += Engine::Delegate<void(const OPLUX::HighscoreResetTimer&)>(
        [this](const OPLUX::HighscoreResetTimer& t) { heard.push_back("reset " + t.Name); });
    MultiplayerState::EventLeagueDayEnded += Engine::Delegate<void()>([this] { heard.push_back("event day"); });
    MultiplayerState::EventLeagueWeekEnded += Engine::Delegate<void()>([this] { heard.push_back("event week"); });
  }

  // Binds the reply's "Data" text as the client does and applies it.
  void Apply(const std::string& data) {
    // The assertions in Apply return from Apply alone. After a bad payload the calling test runs
    // on with the state unchanged, and its later expectations may fail as well.
    Engine::JsonReadResult read = Engine::JsonReader::Parse(data);
    ASSERT_TRUE(read.ok) << read.error;
    auto bound = OPLUX::JsonSerializer::Deserialize<GetApplicationInfoArgs>(read.value);
    // Both parts are needed before the dereference below: a JSON null binds without an error and
    // still gives no value.
    ASSERT_TRUE(bound.ok() && bound.value) << bound.error;
    client->SetServerConfiguration(*bound.value);
  }

  Client* client = nullptr;
  // Grows over the whole test, so a test clears it before a step whose events it wants to see
  // alone.
  std::vector<std::string> heard;
};

// 1700000000 / 86400 is 19675.9, so the day is 19675. The stored day is compared for being
// different, not for being earlier: 19676 lies ahead of the server and still ends the day, as does
// having no stored day.
TEST_F(ServerCalendarTest, TheServerTimeGivesTheDayAndAStoredDayUnlikeItEndsTheDayOnce) {
  struct Case {
    std::optional<int32_t> stored;
    bool ends;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{19674, true}, Case{19675, false}, Case{19676, true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "(none)");
    // Every reply stores 19675, so the key is removed first. Without this a case would start from
    // what the one before it left behind.
    Prefs::DeleteKey("oplux_day");
    if (c.stored) Prefs::SetInt("oplux_day", *c.stored);
    heard.clear();
    Apply(R"({"Config":{"CurrentTime":1700000000}})");
    EXPECT_EQ(MultiplayerState::GetDay(), 19675);
    EXPECT_EQ(Prefs::GetInt("oplux_day", 0), 19675);
    // Counts the day entries alone, so another event in the list would not change the result.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "day"), c.ends ? 1 : 0);
    EXPECT_EQ(MultiplayerState::GetCurrentTime(), 1700000000);
  }
}

TEST_F(ServerCalendarTest, OneReplyEndsTheWeekBeforeTheDayAndBothBeforeQueuesResetsAndTheEventLeague) {
  // 86400 seconds is exactly the start of day 1. Nothing is stored yet, so every part of this
  // reply is a change and the one list shows the full order.
  Apply(R"({"Config":{"WE":3,"CurrentTime":86400,
              "ResetHighscores":{"EndOfTime":50,"WE":2,"threshold":9},
              "CustomQueues":[{"Name":"liveops","WeekMode":"w","WE":5,"EndOfTime":70}],
              "ResetHighscoresMulti":[{"Name":"arena","EndOfTime":80,"WE":1,"threshold":4}]},
            "event_league_config":{"current_event_week":6,"current_event_day":2,"current_event":11,
              "event_category":"c","time_to_change_state":90}})");
  // The order is fixed by position in the list: the calendar raises week before day, while the
  // event league raises its day before its week.
  EXPECT_EQ(heard, (std::vector<std::string>{"week", "day", "reset", "queue liveops 5", "reset arena", "event day",
                                             "event week"}));
  EXPECT_EQ(MultiplayerState::highscoreResetThreshold, 9);
  ASSERT_TRUE(MultiplayerState::EventLeagueConfig);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->CurrentEvent, 11);
  EXPECT_EQ(MultiplayerState::EventLeagueConfig->Day(), 2);
  // The event league keeps its week under the same "oplux_week_" prefix as the named queues, with
  // a fixed name after it.
  EXPECT_EQ(Prefs::GetInt("oplux_week_eventLeagueConfig", 0), 6);

  heard.clear();
  // 86500 is still day 1, 100 seconds in. This reply names no resets and no event league, so the
  // silence covers the week, the day and the queue.
  Apply(R"({"Config":{"WE":3,"CurrentTime":86500,
              "CustomQueues":[{"Name":"liveops","WE":5,"EndOfTime":70}]}})");
  EXPECT_TRUE(heard.empty()) << "the same week, day and queue week raise nothing";
}

TEST_F(ServerCalendarTest, AQueueWhoseStoredWeekDiffersStoresTheNewWeekAndAnnouncesItself) {
  // The key is the prefix followed by the queue's name, so renaming a queue on the server starts
  // it with no stored week.
  Prefs::SetInt("oplux_week_liveops", 12);
  Apply(R"({"Config":{"CustomQueues":[{"Name":"liveops","WeekMode":"weekly","WE":13,"EndOfTime":300}]}})");
  EXPECT_EQ(Prefs::GetInt("oplux_week_liveops", 0), 13);
  // The exact list also shows that a reply without "WE" and "CurrentTime" raises neither the week
  // nor the day event.
  EXPECT_EQ(heard, (std::vector<std::string>{"queue liveops 13"}));
  ASSERT_EQ(MultiplayerState::queues.size(), 1u);
  EXPECT_EQ(MultiplayerState::queues[0].weekMode, "weekly");
  EXPECT_EQ(MultiplayerState::queues[0].RemainingTime(), 300);

  // A queue the next reply leaves out stays as it was.
  Apply(R"({"Config":{"CustomQueues":[{"Name":"tickets","WE":1,"EndOfTime":10}]}})");
  // The queue seen for the first time goes behind the known one, so a reply adds to the list and
  // does not replace it.
  ASSERT_EQ(MultiplayerState::queues.size(), 2u);
  EXPECT_EQ(MultiplayerState::queues[0].Name, "liveops");
  EXPECT_EQ(MultiplayerState::queues[0].Week(), 13);
}

TEST_F(ServerCalendarTest, AResetTimerIsMatchedByPositionAndReadsItsWeekUnderItsNewName) {
  Apply(R"({"Config":{"ResetHighscoresMulti":[{"Name":"a","EndOfTime":80,"WE":1,"threshold":4}]}})");
  ASSERT_EQ(MultiplayerState::highscoreResetTimers.size(), 1u);
  // This pointer holds only while the vector does not grow. Its last use comes before the replies
  // below that add a second timer.
  const OPLUX::HighscoreResetTimer* first = &MultiplayerState::highscoreResetTimers[0];
  // The key joins the position and the name, here 0 and "a". The -1 tells a missing key from a
  // stored week 0.
  EXPECT_EQ(Prefs::GetInt("oplux_hrt_week_0_a", -1), 1);

  // Week 7 is stored for position 0 under "b" before the rename. If the timer compared against the
  // 1 stored under "a", the next reply would raise "reset b".
  Prefs::SetInt("oplux_hrt_week_0_b", 7);
  heard.clear();
  Apply(R"({"Config":{"ResetHighscoresMulti":[{"Name":"b","EndOfTime":20,"WE":7,"threshold":5}]}})");
  ASSERT_EQ(MultiplayerState::highscoreResetTimers.size(), 1u);
  // The same address with a new name and threshold shows that the timer at that position was
  // updated in place.
  EXPECT_EQ(&MultiplayerState::highscoreResetTimers[0], first);
  EXPECT_EQ(first->Name, "b");
  EXPECT_EQ(first->Threshold, 5);
  EXPECT_TRUE(heard.empty()) << "week 7 was already stored under the new name";

  // A first sight raises unless its week is the stored default -1.
  Apply(R"({"Config":{"ResetHighscoresMulti":[{"Name":"b","WE":7},{"Name":"c","WE":-1}]}})");
  EXPECT_TRUE(heard.empty());
  // Position 1 changes its name from "c" to "d", and nothing is stored for "d". Week 0 differs
  // from the default -1, so it counts as new, while "b" stays quiet on week 7.
  Apply(R"({"Config":{"ResetHighscoresMulti":[{"Name":"b","WE":7},{"Name":"d","WE":0}]}})");
  EXPECT_EQ(heard, (std::vector<std::string>{"reset d"}));
}

TEST_F(ServerCalendarTest, TheNearestEndIsTheSmallestOfLeagueQueuesResetsAndTheEventLeague) {
  // Must stand before the replies, so that their countdowns start on the tick the test moves.
  ManualTick tick;
  Apply(R"({"Config":{"EndOfTime":90,"EndOfTimeDaily":5}})");
  EXPECT_EQ(MultiplayerState::GetRemainingTime(), 90) << "the day does not count";
  Apply(R"({"Config":{"EndOfTime":900,"ResetHighscores":{"EndOfTime":3},
              "CustomQueues":[{"Name":"q","EndOfTime":400}],
              "ResetHighscoresMulti":[{"Name":"r","EndOfTime":300}]},
            "event_league_config":{"time_to_change_state":200}})");
  EXPECT_EQ(MultiplayerState::GetRemainingTime(), 200) << "nor the global highscore reset";
  // The event league's 200 seconds are over after 250, and the nearest end stops at 0 and does not
  // go to -50. The league itself still has 900 - 250 = 650.
  tick.Advance(250);
  EXPECT_EQ(MultiplayerState::GetRemainingTime(), 0);
  EXPECT_EQ(MultiplayerState::GetRemainingLeagueTime(), 650);
}

TEST_F(ServerCalendarTest, AReplyWithoutPlayersDropsTheCountsAndOneWithoutResetsLeavesThem) {
  Apply(R"({"Config":{"Players":{"arena":12},"ResetHighscores":{"EndOfTime":40,"WE":1,"threshold":3}}})");
  EXPECT_EQ(MultiplayerState::GetPlayersCount("arena"), 12);
  EXPECT_EQ(MultiplayerState::GetPlayersCount("other"), 0);
  Apply(R"({"Config":{}})");
  EXPECT_EQ(MultiplayerState::GetPlayersCount("arena"), 0);
  EXPECT_EQ(MultiplayerState::highscoreResetThreshold, 3);
  // No manual tick is set here, so real time runs on and the 40 seconds are checked with some
  // room.
  EXPECT_GT(MultiplayerState::GetHighscoreResetRemainingTime(), 30);
}

TEST_F(ServerCalendarTest, TheSettingsFollowTheReply) {
  struct Case {
    std::string server;
    std::string env;
    std::string expected;
  };
  // "prod" becomes "prod_cluster" for the cluster and cloud hosts. The alpha host leaves it as it
  // is, and "test" stays "test" even on the cluster host.
  for (const Case& c : {Case{"https://cluster.example/", "prod", "prod_cluster"},
                        Case{"https://cloud.example/", "prod", "prod_cluster"},
                        Case{"https://alpha.example/", "prod", "prod"},
                        Case{"https://cluster.example/", "test", "test"}}) {
    SCOPED_TRACE(c.server + " " + c.env);
    // Set before the reply, because the environment name is worked out from this address while the
    // reply is applied.
    OPLUX::MultiplayerSettings::serverUrl = c.server;
    Apply(R"({"Config":{"Env":")" + c.env + R"(","PlayerOrder":"abas","Leagues":"100,200,300"}})");
    EXPECT_EQ(OPLUX::MultiplayerSettings::enviroment, c.expected);
  }
  EXPECT_TRUE(OPLUX::MultiplayerSettings::isAba);
  EXPECT_EQ(OPLUX::MultiplayerSettings::leagueThresholds, (std::vector<int32_t>{100, 200, 300}));
  Apply(R"({"Config":{"PlayerOrder":"ab"}})");
  EXPECT_FALSE(OPLUX::MultiplayerSettings::isAba);
}

// ---------------------------------------------------------------- re-poll and timers

TEST(RepollWaitTest, TheWaitFollowsTheNearestEnd) {
  struct Case {
    int32_t remaining;
    double lowest;
    double highest;
  };
  // With no time left the wait starts from 30. Otherwise whole periods are taken off: 3600 gives 0
  // and 4000 gives 400, while 1799 and 1 stay whole. The random part then adds from 0 to 15
  // seconds.
  for (const Case& c : {Case{0, 30, 45}, Case{-5, 30, 45}, Case{3600, 0, 15}, Case{4000, 400, 415},
                        Case{1799, 1799, 1814}, Case{1, 1, 16}}) {
    SCOPED_TRACE(c.remaining);
    auto random = std::make_shared<Engine::ScriptedRandom>();
    // The two values are used up in this order, one for each call below, so the call expecting the
    // lowest wait must come first.
    random->PushValues({0.0f, 1.0f});
    Engine::ScopedRandomSource scoped(random);
    EXPECT_DOUBLE_EQ(OPLUX::Client::RepollWait(c.remaining), c.lowest);
    EXPECT_DOUBLE_EQ(OPLUX::Client::RepollWait(c.remaining), c.highest);
  }
}

TEST(CalendarTimerTest, ATimerCountsOnTheTickAndAcrossItsWrap) {
  ManualTick tick;
  // A timer that was never started reads 0 both ways, although the tick already stands at 1000.
  Timer never;
  EXPECT_EQ(never.ElapsedTime(), 0);
  EXPECT_EQ(never.RemainingTime(), 0);

  Timer countdown;
  countdown.CountDown(10);
  tick.Advance(4);
  EXPECT_DOUBLE_EQ(countdown.ElapsedTime(), 4);
  EXPECT_DOUBLE_EQ(countdown.RemainingTime(), 6);
  // Now 11 of the 10 seconds have passed.
  tick.Advance(7);
  EXPECT_EQ(countdown.RemainingTime(), 0) << "never below 0";

  // Half a second before the largest int32_t. The 1.5 seconds that follow carry the tick into
  // negative numbers, and the elapsed time must still come out as 1500 ms.
  tick.now = 2147483647 - 500;
  Timer wrapping;
  wrapping.Start();
  tick.Advance(1.5);
  EXPECT_DOUBLE_EQ(wrapping.ElapsedTime(), 1.5);
}

TEST(CalendarTimerTest, QueueCountdownsTruncateTowardZero) {
  ManualTick tick;
  OPLUX::WeekQueue queue("q");
  queue.SetRemainingTime(10);
  // 9.6 seconds are left, which a queue gives as 9 where rounding would give 10.
  tick.Advance(0.4);
  EXPECT_EQ(queue.RemainingTime(), 9);
}

}  // namespace
}  // namespace Quenthal::Testing
