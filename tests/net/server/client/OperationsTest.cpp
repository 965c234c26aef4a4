// Score, battle and boss reports of a registered player at the loopback
// game server, and the facade's win report.

#include <gtest/gtest.h>

#include <string>

#include "net/server/Client.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/api/MultiplayerSettings.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Quenthal::Testing::AccountFixture;
using OPLUX::MultiplayerSettings;

class OperationsTest : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* endpoint : {"ReportHighscore", "ReportAdditiveHighscore", "ReportScore", "ReportBossFightResult",
                                 "CheckReward"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    Client::Config().categories = {"arena"};
    client = StartRegistered();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  void TearDown() override {
    MultiplayerSettings::maximumAdditiveHighscoreChange.reset();
    MultiplayerSettings::isAba = false;
    AccountFixture::TearDown();
  }
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  std::vector<std::string> Scores() const {
    std::vector<std::string> scores;
    for (const auto& exchange : fake->Exchanges("ReportHighscore")) scores.push_back(exchange.Field("S"));
    return scores;
  }

  Client* client = nullptr;
};

TEST_F(OperationsTest, ALowerScoreIsSentOnlyWhenLoweringIsAllowedOrAfterAPlayerDataSet) {
  EXPECT_NE(client->ReportScore(100, std::nullopt, std::nullopt, "arena", false), nullptr);
  EXPECT_EQ(client->ReportScore(90, std::nullopt, std::nullopt, "arena", false), nullptr);
  Drain();
  EXPECT_EQ(Scores(), (std::vector<std::string>{"100"}));

  client->UpdateUserDataRequest();
  Drain();
  EXPECT_NE(client->ReportScore(90, std::nullopt, std::nullopt, "arena", false), nullptr) << "memory cleared";
  Drain();
  EXPECT_EQ(Scores(), (std::vector<std::string>{"100", "90"}));

  Client::Config().allowHighscoreLowering = true;
  client->ReportScore(80, std::nullopt, std::nullopt, "arena", false);
  client->ReportScore(70, std::nullopt, std::nullopt, "arena", false);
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
  MultiplayerSettings::maximumAdditiveHighscoreChange = 3.0f;
  EXPECT_EQ(client->ReportScore(5, std::nullopt, std::nullopt, "arena", true), nullptr);
  Drain();
  EXPECT_EQ(fake->ExchangeCount("ReportAdditiveHighscore"), 0u);

  MultiplayerSettings::maximumAdditiveHighscoreChange.reset();
  client->ReportScore(5, std::nullopt, std::nullopt, "arena", true);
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
  for (const Case& c : {Case{false, "8"}, Case{true, "9"}}) {
    MultiplayerSettings::isAba = c.aba;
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
  const size_t before = fake->ExchangeCount("CheckReward");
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
