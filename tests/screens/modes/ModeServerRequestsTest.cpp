// The modes' game-server requests at the loopback server, form for form:
// the world boss's information and fight report, the tower's floor, and
// the colosseum's score as its run's result reports it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "screens/clans/RequestManager.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using OPLUX::ErrorType;
using ModeServerRequests = ClanTests::ClanServerFixture;

// The endpoint's own fields of a signed form, in the order sent.
std::vector<std::pair<std::string, std::string>> OwnFields(const TestSupport::GameServerFake::Exchange& exchange) {
  // Leaves out the five fields that belong to the signed form itself and keeps the rest in their
  // sent order, so callers may compare by position. A form whose own fields are S, ST and C comes
  // back as exactly those three pairs.
  std::vector<std::pair<std::string, std::string>> own;
  for (const auto& field : exchange.fields)
    if (field.first != "r" && field.first != "auth" && field.first != "Ap" && field.first != "sessid" &&
        field.first != "P")
      own.push_back(field);
  return own;
}

TEST_F(ModeServerRequests, TheWorldBossRequestsCarryTheirFormsAndAnswerTheirCallbacks) {
  fake->Declare("GetWorldBossInfo", {Fake::FormKind::Signed, {}});
  // The answer is scripted before the request goes out, so it is ready whenever the request
  // reaches the server.
  fake->Script("GetWorldBossInfo", Fake::Reply::Success(R"({"BT":3})"));
  // Empty until the callback runs, which is what the wait below watches. The callback writes to
  // this local by reference, so the test must not go on to leave the scope before the answer is
  // in.
  std::optional<OPLUX::GetWorldBossInfoArgs> info;
  RequestManager::GetWorldBossInfo([&](const OPLUX::GetWorldBossInfoArgs& reply) { info = reply; });
  ASSERT_TRUE(WaitNet([&] { return info.has_value(); }));
  EXPECT_EQ(Last("GetWorldBossInfo").verdict, Fake::Verdict::Accepted) << "signed, without fields of its own";
  EXPECT_TRUE(OwnFields(Last("GetWorldBossInfo")).empty());

  const char* report = "ReportWorldBossFightResultAndGetHighscores";
  // The expected form with its values. S is the 1234 handed to the request below, while the other
  // three fields are supplied by the request itself.
  ASSERT_TRUE(fake->DeclareFromTable(report, {{"T", "100"}, {"F", "1"}, {"NoUD", "1"}, {"S", "1234"}}));
  fake->Script(report, Fake::Reply::Success(R"({"Rs":[]})"));
  bool answered = false;
  RequestManager::ReportWorldBossFightResult(
      1234, [&](const OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs&) { answered = true; });
  ASSERT_TRUE(WaitNet([&] { return answered; }));
  EXPECT_EQ(Last(report).verdict, Fake::Verdict::Accepted) << Last(report).body;

  // A refusal reaches the failure callback, not the answer.
  fake->Script("GetWorldBossInfo", Fake::Reply::Failure("7"));
  // Counts answers while the wait below watches for the failure. Once that has arrived, a count of
  // 0 shows that the refusal did not go to both callbacks.
  int answers = 0;
  std::optional<ErrorType> failure;
  RequestManager::GetWorldBossInfo([&](const OPLUX::GetWorldBossInfoArgs&) { ++answers; },
                                   [&](ErrorType type, const std::string&, const OPLUX::OPLUXRequest&) {
                                     failure = type;
                                   });
  ASSERT_TRUE(WaitNet([&] { return failure.has_value(); }));
  EXPECT_EQ(answers, 0);
}

TEST_F(ModeServerRequests, TheTowersFloorGoesAsAHighscoreOfItsCategory) {
  // No values are fixed in this declaration. They are compared one by one below, since ST is only
  // required to be non-empty.
  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("ReportHighscore"));
  fake->Script("ReportHighscore", Fake::Reply::Success("{}"));
  bool answered = false;
  RequestManager::ReportSurvivalFloor(7, [&](const OPLUX::ReportScoreArgs&) { answered = true; });
  ASSERT_TRUE(WaitNet([&] { return answered; }));
  const auto own = OwnFields(Last("ReportHighscore"));
  // Fatal, because the three fields are indexed next. The body is printed to show what was sent
  // instead.
  ASSERT_EQ(own.size(), 3u) << Last("ReportHighscore").body;
  EXPECT_EQ(own[0], (std::pair<std::string, std::string>{"S", "7"}));
  EXPECT_EQ(own[1].first, "ST");
  EXPECT_FALSE(own[1].second.empty());
  // The floor shares its endpoint with the colosseum's score, and this category is what tells the
  // two apart.
  EXPECT_EQ(own[2], (std::pair<std::string, std::string>{"C", "survival:floor"}));
}

TEST_F(ModeServerRequests, ARunsVictoriesAreReportedOnceUnderColosseumAndNoVictoryNothing) {
  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("ReportHighscore"));
  // The run without victories goes first. Both passes use one server whose counts add up, so zero
  // posts can only be expected before the seven victories are reported.
  for (const int32_t wins : {0, 7}) {
    SCOPED_TRACE(wins);
    // A capture for each pass, so a line logged by one pass cannot satisfy the other's check.
    Testing::LogCapture log;
    CompetitiveGameplayManager::WIN = wins;
    CompetitiveGameplayManager::HandleReportScore();
    // Gives a report that should not exist the time to arrive. Without it the zero below could be
    // read too early and prove nothing.
    Pass(1);
    if (wins == 0) {
      EXPECT_TRUE(log.Contains("Colosseum: no victory, no score"));
      EXPECT_EQ(Posts("ReportHighscore"), 0u);
      continue;
    }
    ASSERT_TRUE(WaitNet([&] { return Posts("ReportHighscore") == 1; }));
    // The wait ends at the first post. This extra time lets a second report show up, so that the
    // count of one below means once and not merely once so far.
    Pass(1);
    EXPECT_EQ(Requests("ReportHighscore"), 1u);
    EXPECT_EQ(Last("ReportHighscore").Field("S"), "7");
    EXPECT_EQ(Last("ReportHighscore").Field("C"), "colosseum");
    EXPECT_TRUE(log.Contains("Colosseum: score 7 reported"));
  }
}

// The board starts afresh each week: a later week's lower score is sent
// too, though the device's best of all weeks is higher.
TEST_F(ModeServerRequests, ALaterWeeksLowerScoreIsSentToo) {
  ASSERT_TRUE(fake->DeclareAnyValuesFromTable("ReportHighscore"));
  fake->Script("ReportHighscore", Fake::Reply::Success("{}"));
  // A best of 9 is stored before the run reports 5. If reports were held back unless they beat the
  // device's best, the 5 would never be posted and the wait below would run out.
  Engine::PlayerPrefs::SetFloat("Highscorecolosseum", 9);
  CompetitiveGameplayManager::WIN = 5;
  CompetitiveGameplayManager::HandleReportScore();
  ASSERT_TRUE(WaitNet([&] { return Posts("ReportHighscore") == 1; }));
  Pass(1);
  EXPECT_EQ(Requests("ReportHighscore"), 1u);
  EXPECT_EQ(Last("ReportHighscore").Field("S"), "5");
  EXPECT_EQ(Last("ReportHighscore").Field("C"), "colosseum");
  // Sending the lower score must not write it over the stored 9.
  EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Highscorecolosseum"), 9) << "the device's best stays";
}

}  // namespace
}  // namespace Quenthal
