/*
 * Pins what a battle record derives from its raw fields, on records filled by hand and on one
 * bound from JSON. Words such as "me" and "opponent" in those fields decide the result, the
 * starter and whose turn it is. The challenge rule also reads a setting shared by all records, so
 * the test that changes it resets run-wide state afterwards.
 */
#include "net/server/models/Battle.h"

#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "engine/core/RunWide.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/json/JsonSerializer.h"

namespace {

using OPLUX::Battle;

TEST(BattleRecord, WhoseChallengeItIsFollowsTheStarterAndTheRound) {
  struct Case {
    bool aba, startedByMe;
    int32_t round;
    bool expected;
  };
  const Case cases[] = {
      {false, true, 2, true}, {false, true, 3, false}, {false, false, 3, true},
      {false, false, 2, false}, {true, true, 3, true}, {true, false, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "aba " << c.aba << ", mine " << c.startedByMe << ", round " << c.round);
    OPLUX::MultiplayerSettings::isAba = c.aba;
    Battle battle;
    battle.SetisBattleStartedByMe(c.startedByMe);
    battle.currentRound = c.round;
    EXPECT_EQ(battle.isChallenged(), c.expected);
  }
  // The last row leaves isAba true, so it is put back before another test runs.
  Engine::RunWideState::Reset();
}

TEST(BattleRecord, TheWinnerTextGivesTheResultAndTheSidesTheirWords) {
  // The words match by exact case: "Me" is not "me" and falls through to a draw.
  const std::pair<const char*, Battle::Result> cases[] = {
      {"me", Battle::Result::Win}, {"opponent", Battle::Result::Lose},
      {"draw", Battle::Result::Draw}, {"", Battle::Result::Draw}, {"Me", Battle::Result::Draw}};
  for (const auto& [winner, expected] : cases) {
    Battle battle;
    battle.winner = winner;
    EXPECT_EQ(battle.result(), expected) << winner;
  }
  Battle battle;
  EXPECT_TRUE(battle.isBattleStartedByMe()) << "empty is not the opponent";
  battle.SetisMyTurn(false);
  EXPECT_EQ(battle.currentPlayer, "opponent");
  EXPECT_FALSE(battle.isMyTurn());
  battle.isOpponentAGuest = true;
  battle.opponentId = "123";
  EXPECT_EQ(battle.opponentPictureLink(), "");
}

TEST(BattleRecord, AReplyBindsItsKeys) {
  const auto read = Engine::JsonReader::Parse(
      R"({"Id":"b1","O":"p2","ON":"Lolek","CR":4,"MS":2,"OS":1,"WonR":"opponent","SP":"opponent","CP":"me",)"
      R"("AD":"https://ghosts/x","GO":true,"MLR":1.5,"PR":{"k":1}})");
  ASSERT_TRUE(read.ok);
  const auto battle = OPLUX::JsonSerializer::Deserialize<Battle>(read.value).value;
  ASSERT_TRUE(battle.has_value());
  EXPECT_EQ(battle->opponentName, "Lolek");
  EXPECT_EQ(battle->currentRound, 4);
  EXPECT_EQ(battle->result(), Battle::Result::Lose);
  EXPECT_FALSE(battle->isBattleStartedByMe());
  EXPECT_TRUE(battle->isMyTurn());
  EXPECT_EQ(battle->additionalDataLink, "https://ghosts/x");
  EXPECT_TRUE(battle->isBattleOver);
  EXPECT_FLOAT_EQ(battle->myLastResult, 1.5f);
  EXPECT_TRUE(battle->PR.IsObject());
}

}  // namespace
