// Score, battle and boss reports of a registered player at the loopback
// game server, the ghost uploads and downloads beside them (a loopback
// ghost store), the sibling titles' results with their re-sends, and the
// facade's win report.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/json/JsonSerializer.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Quenthal::Testing::AccountFixture;
using OPLUX::MultiplayerSettings;

// Drives the client's score, battle and boss reports and its battle starts against a scripted
// loopback server, and reads the exchanges back to see what was sent, held back or sent again.
// SetUp leaves a registered client with an empty queue and "arena" as its configured category.
// Tests then script replies, call the client, Drain and compare; those about re-sends and
// downloads also move the clock with Pass. Client::Config() and MultiplayerSettings are static:
// TearDown resets the two settings used here, while the test that allows score lowering puts that
// flag back itself. Recordings travel through GhostStore, a second loopback server.
class OperationsTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // Stops here if the base set-up failed, since an ASSERT there does not leave this function.
    if (HasFatalFailure()) return;
    for (const char* endpoint :
         {"ReportHighscore", "ReportAdditiveHighscore", "ReportScore", "ReportBossFightResult", "CheckReward",
          "ReportTransitiveResult", "Random", "ReportSkornBattleResult", "ReportVelbrakBattleResult",
          "GetSkornLeagueStatus", "StartTransitiveBattle", "QuickRace"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    // Set before the client starts. Scores for a name not in this list are reported under "open".
    Client::Config().categories = {"arena"};
    client = StartRegistered();
    ASSERT_NE(client, nullptr);
    // Lets the requests of the start finish, so that they do not mix with what a test sends.
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  void TearDown() override {
    // Both settings are static and would otherwise change the scores and round stamps of later
    // tests, even when a test ended early on a failed ASSERT.
    MultiplayerSettings::maximumAdditiveHighscoreChange.reset();
    MultiplayerSettings::isAba = false;
    AccountFixture::TearDown();
  }
  // Covers only the client's request queue. Uploads to the ghost store and re-sends that wait for
  // the clock need their own waits.
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  // Scores come in the order they were sent, as text, so a test can compare the whole history at
  // once.
  std::vector<std::string> Scores() const {
    std::vector<std::string> scores;
    for (const auto& exchange : fake->Exchanges("ReportHighscore")) scores.push_back(exchange.Field("S"));
    return scores;
  }

  Client* client = nullptr;
};

TEST_F(OperationsTest, ALowerScoreIsSentOnlyWhenLoweringIsAllowedOrAfterAPlayerDataSet) {
  EXPECT_NE(client->ReportScore(100, std::nullopt, std::nullopt, "arena", false), nullptr);
  // ReportScore returns the request, or null when it holds the score back. 100 is the remembered
  // best for "arena", so 90 is not sent.
  EXPECT_EQ(client->ReportScore(90, std::nullopt, std::nullopt, "arena", false), nullptr);
  Drain();
  EXPECT_EQ(Scores(), (std::vector<std::string>{"100"}));

  // Setting the player data makes the client forget its best scores, so the same 90 that was held
  // back above goes out afterwards.
  client->UpdateUserDataRequest();
  Drain();
  EXPECT_NE(client->ReportScore(90, std::nullopt, std::nullopt, "arena", false), nullptr) << "memory cleared";
  Drain();
  EXPECT_EQ(Scores(), (std::vector<std::string>{"100", "90"}));

  Client::Config().allowHighscoreLowering = true;
  client->ReportScore(80, std::nullopt, std::nullopt, "arena", false);
  client->ReportScore(70, std::nullopt, std::nullopt, "arena", false);
  // Switched off before the queue is drained, yet 80 and 70 are still expected: the decision falls
  // when ReportScore is called, not when the request is sent.
  Client::Config().allowHighscoreLowering = false;
  Drain();
  EXPECT_EQ(Scores(), (std::vector<std::string>{"100", "90", "80", "70"}));
  for (const auto& exchange : fake->Exchanges("ReportHighscore")) EXPECT_EQ(exchange.Field("C"), "arena");
}

TEST_F(OperationsTest, AnUnknownCategoryIsLoggedAndReportedUnderOpen) {
  Quenthal::Testing::LogCapture log;
  client->ReportScore(100, std::nullopt, std::nullopt, "nowhere", false);
  Drain();
  EXPECT_TRUE(log.Contains("WRONG CATEGORY! Can't find category: nowhere"));
  ASSERT_EQ(fake->ExchangeCount("ReportHighscore"), 1u);
  EXPECT_EQ(fake->Exchanges("ReportHighscore")[0].Field("C"), "open");
}

TEST_F(OperationsTest, AdditiveScoresAboveTheMaximumAreDroppedAndOthersGoAsAddScore) {
  // The limit applies to the size of a single change: 5 is above 3.0, so the report is dropped and
  // null returned.
  MultiplayerSettings::maximumAdditiveHighscoreChange = 3.0f;
  EXPECT_EQ(client->ReportScore(5, std::nullopt, std::nullopt, "arena", true), nullptr);
  Drain();
  EXPECT_EQ(fake->ExchangeCount("ReportAdditiveHighscore"), 0u);

  // An empty limit means no maximum, so the same 5 now goes out.
  MultiplayerSettings::maximumAdditiveHighscoreChange.reset();
  client->ReportScore(5, std::nullopt, std::nullopt, "arena", true);
  // The facade takes no client and uses the running one. A win becomes an additive score of 1 on
  // the same board, after the 5.
  OPLUX::OPLUXHandler::ReportWin("arena");
  Drain();
  const auto sent = fake->Exchanges("ReportAdditiveHighscore");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Field("C"), "additive_arena");
  EXPECT_EQ(sent[0].Field("S"), "5");
  EXPECT_EQ(sent[1].Field("C"), "additive_arena") << "the win";
  EXPECT_EQ(sent[1].Field("S"), "1");
}

TEST_F(OperationsTest, ADuelReportMovesTheRoundStampByOneOrByTwoPlayedBothWays) {
  struct Case {
    bool aba;
    const char* stamp;
  };
  // The stamp starts at 7 in both cases and is sent as 8 normally and as 9 with isAba on.
  for (const Case& c : {Case{false, "8"}, Case{true, "9"}}) {
    MultiplayerSettings::isAba = c.aba;
    // Built anew in each pass, so the second case starts from 7 again whatever the first report
    // did to its battle.
    OPLUX::Battle battle;
    battle.opponentId = "g_77";
    battle.roundStamp = 7;
    client->ReportDuelScoreRequest([](const OPLUX::Battle&) {}, battle, 12, std::nullopt, std::nullopt, std::nullopt);
    Drain();
    ASSERT_FALSE(fake->Exchanges("ReportScore").empty());
    EXPECT_EQ(fake->Exchanges("ReportScore").back().Field("RS"), c.stamp) << "aba " << c.aba;
    EXPECT_EQ(fake->Exchanges("ReportScore").back().Field("O"), "g_77");
  }
}

TEST_F(OperationsTest, OnlyADeadBossStartsARewardCheck) {
  // The count is compared with this starting value, so reward checks made during the set-up do not
  // matter.
  const size_t before = fake->ExchangeCount("CheckReward");
  // With hp 0.5 the boss is still alive and no check follows; the later reply with hp 0 adds
  // exactly one.
  fake->Script("ReportBossFightResult", Fake::Reply::Success(R"({"hp":0.5})"));
  client->ReportBossFightResult(40, false);
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before);
  fake->Script("ReportBossFightResult", Fake::Reply::Success(R"({"hp":0})"));
  client->ReportBossFightResult(40, false);
  Drain();
  EXPECT_EQ(fake->ExchangeCount("CheckReward"), before + 1);
}

}  // namespace

namespace {

// The store serves these bytes and the tests upload them, so both directions are compared with the
// same data.
const std::vector<uint8_t> Recording{7, 1, 2, 3, 250};

// A ghost store on 127.0.0.1: "GET /ghosts/7" answers the recording as a
// ghost; posts to "/up/..." are kept.
class GhostStore {
 public:
  GhostStore() {
    server.Route("GET", "/ghosts/7", [](const TestSupport::ReceivedRequest&) {
      return TestSupport::ScriptedReply::Text(200, OPLUX::JsonSerializer::Serialize(OPLUX::Ghost(Recording)).ToJson(),
                                              "application/json");
    });
    server.Route("GET", "/ghosts/missing",
                 [](const TestSupport::ReceivedRequest&) { return TestSupport::ScriptedReply::Text(404, "gone"); });
    server.Start();
  }
  ~GhostStore() { server.Stop(); }
  std::string Url(const std::string& path) const { return server.Url(path); }
  // The recordings posted to the path, as read back.
  std::vector<std::vector<uint8_t>> Uploads(const std::string& path) const {
    std::vector<std::vector<uint8_t>> found;
    for (const TestSupport::ReceivedRequest& request : server.Requests()) {
      // Downloads are recorded by the server too, so only posts to exactly this path count.
      if (request.method != "POST" || request.path != path) continue;
      for (const TestSupport::FormField& field : request.FormFields()) {
        if (field.name != "AD") continue;
        const Engine::JsonReadResult read = Engine::JsonReader::Parse(field.value);
        auto ghost = OPLUX::JsonSerializer::Deserialize<OPLUX::Ghost>(read.value);
        // An upload that cannot be read back is kept as an empty recording instead of being
        // skipped, so it still counts as an upload but fails a comparison with the real bytes.
        found.push_back(ghost.value && ghost.value->data ? *ghost.value->data : std::vector<uint8_t>{});
      }
    }
    return found;
  }

  TestSupport::LoopbackHttpServer server;
};

TEST_F(OperationsTest, TransitiveResultsAlwaysGoAndOnlyABetterOneIsRemembered) {
  Quenthal::Testing::LogCapture log;
  // The three results are sent whatever the remembered best, unlike ReportScore. For "arena" 100
  // is remembered and the later 90 is not. The 5 has an unknown category, so it is logged and goes
  // under "open".
  client->ReportTransitiveResult("g_9", true, 100, 7, std::nullopt, std::nullopt, "arena");
  client->ReportTransitiveResult("g_9", false, 90, 8, std::nullopt, std::nullopt, "arena");
  client->ReportTransitiveResult("g_9", true, 5, 9, std::nullopt, std::nullopt, "nowhere");
  Drain();
  const auto sent = fake->Exchanges("ReportTransitiveResult");
  ASSERT_EQ(sent.size(), 3u) << "sent whatever the best score";
  // The second argument decides the winner field: true is sent as "me", false as "opponent".
  EXPECT_EQ(sent[0].Field("Winner"), "me");
  EXPECT_EQ(sent[1].Field("Winner"), "opponent");
  EXPECT_EQ(sent[1].Field("RS"), "8");
  EXPECT_EQ(sent[1].Field("C"), "arena");
  EXPECT_EQ(sent[2].Field("C"), "open");
  EXPECT_EQ(log.Count(Engine::LogType::Info, "WRONG CATEGORY! Can't find category: nowhere"), 1u);
  // 100 is remembered, 90 did not replace it: a report of 95 stays back.
  EXPECT_EQ(client->ReportScore(95, std::nullopt, std::nullopt, "arena", false), nullptr);
  // One above the remembered 100, which shows that the 95 was held back by the best score and not
  // for another reason.
  EXPECT_NE(client->ReportScore(101, std::nullopt, std::nullopt, "arena", false), nullptr);
  Drain();
}

TEST_F(OperationsTest, AReportWithTheRecordingUploadsItsGhostToTheAddressTheReplyNames) {
  GhostStore store;
  struct Case {
    const char* name;
    const char* endpoint;
    bool withRecording;
  };
  int randomReplies = 0;
  for (const Case& c : {Case{"transitive", "ReportTransitiveResult", true}, Case{"random", "Random", true},
                        Case{"duel", "ReportScore", true}, Case{"transitive without a recording",
                                                                 "ReportTransitiveResult", false}}) {
    SCOPED_TRACE(c.name);
    // Two cases use ReportTransitiveResult. The "-none" ending gives the one without a recording
    // its own path, so the earlier upload is not mistaken for its own.
    const std::string path = std::string("/up/") + c.endpoint + (c.withRecording ? "" : "-none");
    // SAD in the reply names the address the recording goes to, so the upload can start only after
    // the report has been answered.
    fake->Script(c.endpoint, Fake::Reply::Success(R"({"SAD":")" + store.Url(path) + "\"}"));
    const Client::Bytes bytes = c.withRecording ? Client::Bytes(Recording) : std::nullopt;
    if (std::string(c.endpoint) == "ReportTransitiveResult") {
      client->ReportTransitiveResult("g_9", true, 10, 1, std::nullopt, bytes, "arena");
    } else if (std::string(c.endpoint) == "Random") {
      client->ReportRandomBattleRequest([&](const OPLUX::ReportRandomBattleArgs&) { ++randomReplies; }, 3, 12.0f,
                                        std::nullopt, std::nullopt, bytes);
    } else {
      OPLUX::Battle battle;
      battle.opponentId = "g_77";
      client->ReportDuelScoreRequest([](const OPLUX::Battle&) {}, battle, 12, std::nullopt, std::nullopt, bytes);
    }
    Drain();
    if (c.withRecording) {
      // The upload goes to the store and not through the client's request queue, so an empty queue
      // does not mean it has arrived.
      ASSERT_TRUE(WaitNet([&] { return !store.Uploads(path).empty(); }));
      EXPECT_EQ(store.Uploads(path), std::vector<std::vector<uint8_t>>{Recording});
    } else {
      // There is no upload to wait for, so this gives an unwanted one the time to show up before
      // the check.
      Settle();
      EXPECT_TRUE(store.Uploads(path).empty());
    }
  }
  EXPECT_EQ(randomReplies, 1) << "the caller hears the random battle's reply";
}

TEST_F(OperationsTest, SiblingResultsGoAgainAfterNetworkFailuresButNotAfterAServerError) {
  struct Case {
    const char* name;
    const char* endpoint;
  };
  // Hides the different parameters of the two calls, so both titles go through the same steps. The
  // result is null when no report was made.
  const auto report = [&](const char* endpoint, const std::string& room) -> std::shared_ptr<OPLUX::OPLUXRequest> {
    if (std::string(endpoint) == "ReportSkornBattleResult")
      return client->ReportSkornResult("g_5", OPLUX::EloWinner::Player, room, false, std::nullopt, std::nullopt);
    return client->ReportVelbrakBattleResult("g_5", OPLUX::EloWinner::Opponent, room, 40, false, std::nullopt);
  };
  for (const Case& c : {Case{"skorn", "ReportSkornBattleResult"}, Case{"velbrak", "ReportVelbrakBattleResult"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(report(c.endpoint, ""), nullptr) << "no room, no report";
    Drain();
    EXPECT_EQ(fake->ExchangeCount(c.endpoint), 0u);

    fake->Script(c.endpoint, Fake::Reply{TestSupport::ScriptedReply::Text(503, "busy")});
    // The first post gets the 503 and this reply answers the re-send.
    fake->Script(c.endpoint, Fake::Reply::Envelope(R"({"Ss":true,"Data":{"Trp":33}})"));
    ASSERT_NE(report(c.endpoint, "room-1"), nullptr);
    ASSERT_TRUE(WaitForPosts(c.endpoint, 1));
    Settle();
    // The clock stands at 9 s after the failure, short of the 10 s delay; the 1.5 s further down
    // bring it to 10.5 s and set off the second post.
    Pass(9);
    Settle();
    EXPECT_EQ(fake->ExchangeCount(c.endpoint), 1u) << "not before 10 s";
    Pass(1.5);
    ASSERT_TRUE(WaitForPosts(c.endpoint, 2));
    Settle();
    const auto sent = fake->Exchanges(c.endpoint);
    EXPECT_EQ(sent[1].r, sent[0].r) << "the same request";
    EXPECT_EQ(sent[1].Field("Room"), "room-1");

    // A failure reported in a proper reply is an answer from the server, so unlike the 503 it must
    // not lead to another post.
    fake->Script(c.endpoint, Fake::Reply::Failure("201"));
    ASSERT_NE(report(c.endpoint, "room-2"), nullptr);
    ASSERT_TRUE(WaitForPosts(c.endpoint, 3));
    // The answer is in before the clock runs on: on a busy machine a reply
    // still on its way would time out in the 25 s and be sent again.
    Drain();
    // Longer than two of the 10 s delays, so a wrongly planned re-send would have shown up as a
    // fourth post.
    Pass(25);
    Settle();
    EXPECT_EQ(fake->ExchangeCount(c.endpoint), 3u) << "the server's answer is final";
  }
  ASSERT_TRUE(OPLUX::PlayerProfile::skornLeagueStatus());
  EXPECT_EQ(OPLUX::PlayerProfile::skornLeagueStatus()->trophiesCount, 33) << "the re-sent skorn result's status";
}

TEST_F(OperationsTest, ARequestFailingAgainAndAgainIsSentEveryTenSeconds) {
  // Four failures lead to five posts: the first one and a re-send after each failure.
  for (int i = 0; i < 4; ++i)
    fake->Script("ReportVelbrakBattleResult", Fake::Reply{TestSupport::ScriptedReply::Text(503, "busy")});
  client->ReportVelbrakBattleResult("g_5", OPLUX::EloWinner::Player, "room-9", 1, true, std::string("gold"));
  for (size_t posts = 1; posts <= 5; ++posts) {
    ASSERT_TRUE(WaitForPosts("ReportVelbrakBattleResult", posts)) << posts;
    // Lets the failure reach the client before the clock moves, since the delay has to be running
    // for Pass to use it up.
    Settle();
    // Slightly more than 10 s in each round. If the delay grew with repeated failures, the next
    // post would not come and the wait above would fail.
    Pass(10.5);
  }
  // Read from the last post, which shows that the optional league value is still there after the
  // re-sends.
  EXPECT_EQ(fake->Exchanges("ReportVelbrakBattleResult").back().Field("CLC"), "gold");
}

TEST_F(OperationsTest, TheSkornLeagueStatusIsKeptInTheProfile) {
  fake->Script("GetSkornLeagueStatus", Fake::Reply::Success(R"({"Trp":12,"LArena":4})"));
  client->GetSkornLeagueStatusRequest();
  Drain();
  // The status is optional, so the test has to stop here if it is empty, before the lines below
  // read through it.
  ASSERT_TRUE(OPLUX::PlayerProfile::skornLeagueStatus());
  EXPECT_EQ(OPLUX::PlayerProfile::skornLeagueStatus()->trophiesCount, 12);
  EXPECT_EQ(OPLUX::PlayerProfile::skornLeagueStatus()->league, 4);
}

TEST_F(OperationsTest, ABattleStartHandsOverTheOpponentsGhostOrNoneWhenItDoesNotDownload) {
  GhostStore store;
  struct Case {
    const char* name;
    bool quickRace;
    std::string link;  // empty: the battle names no ghost
    bool ghost;
  };
  for (const Case& c : {Case{"a ghost", false, store.Url("/ghosts/7"), true},
                        Case{"no link", false, "", false},
                        Case{"a link that fails", false, store.Url("/ghosts/missing"), false},
                        Case{"a quick race with a ghost", true, store.Url("/ghosts/7"), true}}) {
    SCOPED_TRACE(c.name);
    const char* endpoint = c.quickRace ? "QuickRace" : "StartTransitiveBattle";
    // BI describes the battle: O is the opponent and AD the link to the ghost. In the case without
    // a ghost the AD field is still there, but empty.
    fake->Script(endpoint, Fake::Reply::Success(R"({"BE":true,"BI":{"O":"g_31","AD":")" + c.link + "\"}}"));
    bool called = false;
    std::optional<OPLUX::Ghost> ghost;
    std::string opponent;
    const auto success = Client::TransitiveDataCallback(
        [&](const OPLUX::Battle& battle, const std::optional<OPLUX::Ghost>& g) {
          called = true;
          opponent = battle.opponentId;
          // Copied out of the callback, because the checks run after it has returned.
          ghost = g;
        });
    if (c.quickRace)
      client->QuickRace(success, {});
    else
      client->StartTransitiveBattle(success, {}, "g_31", "arena");
    // The ghost store's download checks in on the clock.
    for (int tenths = 0; tenths < 100 && !called; ++tenths) {
      // Runs for at most 100 rounds of 0.1 s, which is 10 s on the clock, and stops as soon as the
      // callback has come. The failed download has to end in the callback as well, only without a
      // ghost.
      Settle();
      Pass(0.1);
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(opponent, "g_31");
    ASSERT_EQ(ghost.has_value(), c.ghost);
    if (c.ghost) {
      EXPECT_EQ(ghost->data, std::optional<std::vector<uint8_t>>(Recording));
    }
    // Finishes the case before called, opponent and ghost go out of scope, as the callback refers
    // to them.
    Drain();
  }
  // The quick race comes last and uses another endpoint, so this is the request of the case whose
  // link fails. It names the opponent that was passed in.
  EXPECT_EQ(fake->Exchanges("StartTransitiveBattle").back().Field("O"), "g_31");
}

TEST_F(OperationsTest, AFailedBattleStartCallsTheFailureCallbackAlone) {
  int failures = 0;
  bool started = false;
  const auto success =
      Client::TransitiveDataCallback([&](const OPLUX::Battle&, const std::optional<OPLUX::Ghost>&) { started = true; });
  const auto failure = Engine::Delegate<void()>([&] { ++failures; });
  // The two starts fail in different ways, one by an error in the reply and one by a 503, and each
  // has to reach the failure callback once, giving 2.
  fake->Script("StartTransitiveBattle", Fake::Reply::Failure("201"));
  fake->Script("QuickRace", Fake::Reply{TestSupport::ScriptedReply::Text(503, "busy")});
  client->StartTransitiveBattle(success, failure, "g_31", "arena");
  client->QuickRace(success, failure);
  Drain();
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(started);
}

}  // namespace

namespace {

TEST_F(OperationsTest, TheFacadeRelaysTheCalendarOnceAndReportsAnAdditiveScoreToTheOpenBoard) {
  int weeks = 0, days = 0;
  // Kept in named variables, because the same delegates are needed again to unsubscribe.
  const Engine::Delegate<void()> week([&] { ++weeks; });
  const Engine::Delegate<void()> day([&] { ++days; });
  OPLUX::OPLUXHandler::WeekEnded += week;
  OPLUX::OPLUXHandler::DayEnded += day;
  OPLUX::OPLUXHandler::StartOPLUXManager();
  // A second start must neither replace the running client nor hook up the calendar again;
  // otherwise a single week change would be counted twice.
  OPLUX::OPLUXHandler::StartOPLUXManager();
  EXPECT_EQ(Client::Instance(), client) << "the running client stays";
  // One more than the current value, so it is a change whatever week the state holds at this
  // point.
  OPLUX::MultiplayerState::SetWeek(OPLUX::MultiplayerState::GetWeek() + 1);
  OPLUX::MultiplayerState::SetDay(OPLUX::MultiplayerState::GetDay() + 1);
  // The facade's events are static and the delegates refer to local counters, so they have to be
  // removed before the test returns.
  OPLUX::OPLUXHandler::WeekEnded -= week;
  OPLUX::OPLUXHandler::DayEnded -= day;
  EXPECT_EQ(weeks, 1);
  EXPECT_EQ(days, 1);
  // Finishes whatever the calendar change set off before the log is captured and the score
  // reported.
  Drain();

  Quenthal::Testing::LogCapture log;
  // No category is passed, which the client treats like an unknown one: it logs the error and uses
  // "open", which becomes "additive_open" for an additive score.
  OPLUX::OPLUXHandler::ReportAdditiveHighscore(4);
  Drain();
  EXPECT_TRUE(log.Contains("WRONG CATEGORY! Can't find category: "));
  const auto sent = fake->Exchanges("ReportAdditiveHighscore");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Field("C"), "additive_open");
  EXPECT_EQ(sent.back().Field("S"), "4");
}

}  // namespace
