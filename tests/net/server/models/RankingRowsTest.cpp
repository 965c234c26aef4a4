/*
 * Covers how leaderboard rows are grouped into reward ranges and how rows and lists bind from
 * JSON. The range tests build lists in memory and flatten the resulting ranges into a small
 * comparable struct. The binding tests parse reply text and then check both the stored fields and
 * the values derived from them, such as the real rank and the player record. Range positions count
 * from 1 and include both ends.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/RankingArgs.h"

namespace {

using OPLUX::Ranking;
using OPLUX::RankingList;
using OPLUX::RankingRewards;

// Rows keep the order of the argument, so the first reward is position 1 in the ranges.
RankingList<Ranking> Rows(std::initializer_list<RankingRewards> rewards) {
  RankingList<Ranking> list;
  for (const auto& reward : rewards) {
    Ranking row;
    row.rewards = reward;
    list.rankings.push_back(row);
  }
  return list;
}

// Holds just the three numbers of a range. The defaulted comparison lets whole vectors be compared
// in one check.
struct Range {
  int32_t amount, beginning, end;
  bool operator==(const Range&) const = default;
};

// The rewards of a range are dropped here, so a test that cares about them has to check them on
// the original ranges.
std::vector<Range> Plain(const std::vector<RankingList<Ranking>::RewardRange>& ranges) {
  std::vector<Range> plain;
  for (const auto& range : ranges) plain.push_back({range.amount, range.beginning, range.end});
  return plain;
}

TEST(RankingRewardRanges, RowsOfEqualCoinsFormRangesAndRowsWithoutNone) {
  struct Case {
    const char* what;
    std::vector<int32_t> coins;
    std::vector<Range> expected;
  };
  // In the first case rows 1 and 2 share 100 and row 3 has 50. Row 4 has no coins and ends that
  // run, so the 50 in row 5 opens a new range and does not extend the earlier one.
  const Case cases[] = {
      {"runs, a gap and a repeat after it", {100, 100, 50, 0, 50}, {{100, 1, 2}, {50, 3, 3}, {50, 5, 5}}},
      {"no coins at all", {0, 0}, {}},
      {"one row", {10}, {{10, 1, 1}}},
      {"an empty list", {}, {}},
      {"negative amounts belong to none", {-5, 20, 20}, {{20, 2, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RankingList<Ranking> list;
    for (int32_t coins : c.coins) {
      Ranking row;
      // A zero leaves "COINS" out altogether, while "COINS2" is written for every row, even as 0
      // or a negative number. Between them the two checks cover both a missing and a non-positive
      // amount.
      if (coins != 0) row.rewards["COINS"] = coins;
      row.rewards["COINS2"] = coins * 2;
      list.rankings.push_back(row);
    }
    EXPECT_EQ(Plain(list.rewardRanges()), c.expected);
    std::vector<Range> doubled = c.expected;
    // Secondary coins are twice the primary ones in each row, so the borders must be the same and
    // only the amounts differ.
    for (auto& range : doubled) range.amount *= 2;
    EXPECT_EQ(Plain(list.secondaryRewardRanges()), doubled);
  }
}

TEST(RankingRewardRanges, DictionaryRangesJoinEqualRewardsOnly) {
  // Rows 1 and 2 are equal in every reward. Row 3 has the same coins but no gems, so it starts its
  // own range. Row 4 is empty and row 5 holds only a zero, so both belong to no range, and row 6
  // stands alone.
  const auto list = Rows({{{"COINS", 100}, {"GEMS", 5}},
                          {{"COINS", 100}, {"GEMS", 5}},
                          {{"COINS", 100}},
                          {},
                          {{"COINS", 0}},
                          {{"GEMS", 5}}});
  const auto ranges = list.GetRewardRanges();
  ASSERT_EQ(ranges.size(), 3u);
  // These ranges carry their content in the rewards map, so the amount stays 0.
  EXPECT_EQ(Plain(ranges), (std::vector<Range>{{0, 1, 2}, {0, 3, 3}, {0, 6, 6}}));
  EXPECT_EQ(ranges[0].rewards, (RankingRewards{{"COINS", 100}, {"GEMS", 5}}));
  EXPECT_EQ(ranges[2].rewards, (RankingRewards{{"GEMS", 5}}));
}

// On failure the error is recorded and a new row is returned, so the checks after it report
// mismatches without touching an empty optional.
Ranking Bind(const char* json) {
  const auto read = Engine::JsonReader::Parse(json);
  EXPECT_TRUE(read.ok) << read.error;
  auto bound = OPLUX::JsonSerializer::Deserialize<Ranking>(read.value);
  EXPECT_TRUE(bound.ok()) << bound.error;
  return bound.value.value_or(Ranking());
}

TEST(RankingRow, AReplyRowBindsEveryMember) {
  const Ranking row = Bind(
      R"({"S":1200.5,"Rk":7,"Rwd":{"COINS":30},"Pm":"android","Co":"PL","Id":"p1","FId":"","N":"Bolek",)"
      R"("ST":"1,200","SCh":true,"CL":4,"Lvl":9,"USt":3,"BA":true,"Trp":880,"AvatarId":"-3,2,5",)"
      R"("SeasonScore":{},"ClanInfo":{"score":5,"position":"elder","short":"AB","name":"Wolves","badge":"b1",)"
      R"("member_score":40},"current_level":2,"HeroPower":123456789012,"Data":{"x":1},"IG":true,"UD":{"A":7}})");
  EXPECT_EQ(row.realRank(), 6) << "no \"SO\": rank - 1";
  EXPECT_EQ(row.RewardAmount(), 30);
  EXPECT_EQ(row.playerPlatform, Ranking::PlayerPlatform::Android);
  EXPECT_EQ(row.league, 4);
  // The visual level is one above the stored level 9; the player record built further down still
  // carries 9.
  EXPECT_EQ(row.userVisualLevel(), 10);
  EXPECT_EQ(row.status, OPLUX::UserStatus::Playing);
  EXPECT_EQ(row.trophies, 880);
  // The value does not fit in 32 bits, so the field has to be wider.
  EXPECT_EQ(row.heroPower, 123456789012);
  ASSERT_TRUE(row.clanInfo.has_value());
  EXPECT_EQ(row.clanInfo->role, OPLUX::ClanMemberRole::Elder);
  EXPECT_EQ(row.clanInfo->memberScore, 40);
  EXPECT_FALSE(row.isFacebook());
  EXPECT_FALSE(OPLUX::RankingPictureLink(row).has_value());
  // The avatar comes from "A" inside "UD", not from the separate "AvatarId" text in the same row.
  EXPECT_EQ(OPLUX::RankingUserData(row).avatarId, 7);
  const OPLUX::PlayerData player = OPLUX::GetPlayerData(row);
  EXPECT_EQ(player.name, "Bolek");
  EXPECT_EQ(player.level, 9);
  EXPECT_EQ(player.league, 4);
  EXPECT_EQ(player.userData.avatarId, 7);
}

TEST(RankingRow, DefaultsOfARowWithoutItsMembers) {
  // A sent "SO" wins over the rank: the result is 4, where rank - 1 would give 0.
  const Ranking row = Bind(R"({"Rk":1,"SO":4})");
  EXPECT_EQ(row.realRank(), 4);
  EXPECT_EQ(row.userVisualLevel(), 1) << "no level";
  EXPECT_EQ(OPLUX::RankingUserData(row).avatarId, -1) << "no \"UD\"";
  EXPECT_EQ(Ranking().realRank(), -1) << "a new row, rank 0";
}

TEST(RankingRow, TheListTakesEitherRowKeyAndKeepsItsLeague) {
  const auto read = Engine::JsonReader::Parse(R"({"Ll":[{"Rk":1},{"Rk":2}],"CL":3,"EndOfTime":60})");
  ASSERT_TRUE(read.ok);
  const auto list = OPLUX::JsonSerializer::Deserialize<OPLUX::GetRankingsArgs>(read.value).value;
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->rankings.size(), 2u);
  // "CL" beside the rows sets the league of the list itself.
  EXPECT_EQ(list->league, 3);
  EXPECT_EQ(list->secondsToEnd, 60);
}

}  // namespace
