/*
 * Checks how LeagueCalculator reads its leagues from the core's configuration and which league a
 * result then leads to. Leagues registers the config types, and NextLeague adds a section of six
 * leagues with switchable flags and a short way to build results. Data goes in as JSON through the
 * core's Config()->Update and comes out through Config(), GetLeaguesCount() and CalculateLeague().
 * The section is kept once read, so a test that wants other flags resets the core first. Some
 * tests also plug in lambdas for values that come from outside the calculator.
 */
#include "balance/calculator/LeagueConfig.h"

#include <gtest/gtest.h>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using OPLUX::LeagueCalculator;

class Leagues : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // The types are registered after the base set-up but before a core runs; each test calls
  // StartCore itself, so it can also look at the calculator with no core.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    OPLUX::RegisterLeagueTypes();
  }
};

TEST_F(Leagues, NoSectionMeansNoLeagues) {
  // Config() can be dereferenced even with no core running: it gives a config with an empty list,
  // not null.
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty()) << "before the core runs";
  StartCore();
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty());
}

TEST_F(Leagues, TheSectionIsReadOnceAndForgottenWithTheCore) {
  StartCore();
  Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(
      R"({"Leagues":{"demoteUserWithZeroScore":true,"leagues":[)"
      R"({"Id":1,"LeagueNameLocaleKey":"ID_LEAGUE_BRONZE","Bonus":0.1,"promotionRanges":[{"from":1,"to":3,"promotion":1}]},)"
      R"({"Id":2,"LeagueNameLocaleKey":"ID_LEAGUE_SILVER","Bonus":0.25}]}})"));
  auto config = LeagueCalculator::Config();
  EXPECT_TRUE(config->demoteUserWithZeroScore);
  ASSERT_EQ(config->leagues.size(), 2u);
  EXPECT_EQ(config->leagues[0].LeagueNameLocaleKey, "ID_LEAGUE_BRONZE");
  ASSERT_EQ(config->leagues[0].promotionRanges.size(), 1u);
  EXPECT_EQ(config->leagues[0].promotionRanges[0].to, 3);
  EXPECT_FLOAT_EQ(config->leagues[1].Bonus, 0.25f);
  // A second call gives the same pointer, which shows that the section is kept and not read again.
  EXPECT_EQ(LeagueCalculator::Config(), config);

  // The kept section goes with the core; otherwise the two leagues read above would still be
  // there.
  Orvandel::Core::Reset();
  EXPECT_TRUE(LeagueCalculator::Config()->leagues.empty());
}

}  // namespace

// ---------------------------------------------------------------- the next league

namespace {

using OPLUX::LeagueResult;

// Six leagues; league 2 has overlapping ranges, league 0 a relegation range,
// league 3 and league 5 a plain promotion.
constexpr const char* SixLeagues =
    R"({"Leagues":{"demoteUserWithZeroScore":%s,"allowPromotionManualy":%s,)"
    R"("useTheSamePromotionRangesForAllLeagues":%s,"leagues":[)"
    R"({"Id":0,"promotionRanges":[{"from":31,"to":50,"promotion":-1}]},)"
    R"({"Id":1},)"
    R"({"Id":2,"promotionRanges":[{"from":1,"to":3,"promotion":2},{"from":1,"to":10,"promotion":1}]},)"
    R"({"Id":3,"promotionRanges":[{"from":1,"to":1,"promotion":1}]},)"
    R"({"Id":4},)"
    R"({"Id":5,"promotionRanges":[{"from":1,"to":1,"promotion":1}]}]}})";

class NextLeague : public Leagues {
 protected:
  // Starts the core and feeds it SixLeagues. The arguments fill the three %s in the order in which
  // the flags stand in the text, so the two orders must stay alike.
  void Configure(bool demoteZero, bool manual, bool sameRanges = false) {
    StartCore();
    // snprintf cuts a longer text off without failing, which would leave broken JSON; the buffer
    // has to grow if many leagues are added.
    char text[1024];
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    std::snprintf(text, sizeof text, SixLeagues, flag(demoteZero), flag(manual), flag(sameRanges));
    Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(text));
  }
  static LeagueResult Result(int32_t league, int32_t rank, float score) {
    LeagueResult result;
    result.league = league;
    result.rank = rank;
    result.score = score;
    return result;
  }
};

// The last range that holds the rank gives the step, and the sum is clamped to the list: league 2
// at rank 1 fits +2 and +1 and goes to 3, while league 5 with +1 would be 6 and stays 5. A zero
// score ignores the ranges and steps down by one only with the flag, so league 3 goes to 2. League
// 9 has no ranges of its own and comes back unclamped.
TEST_F(NextLeague, RangesMoveTheLeagueWithinTheLeaguesThereAre) {
  struct Case {
    const char* what;
    bool demoteZero;
    int32_t league, rank;
    float score;
    int32_t expected;
  };
  const Case cases[] = {
      {"both ranges hold rank 1: the last one (+1) wins", false, 2, 1, 500, 3},
      {"rank 5 only in the second range", false, 2, 5, 500, 3},
      {"no range holds rank 11", false, 2, 11, 500, 2},
      {"the bottom league cannot go lower", false, 0, 40, 500, 0},
      {"the bottom league cannot go lower, zero score", true, 0, 40, 0, 0},
      {"zero score is never promoted", false, 3, 1, 0, 3},
      {"zero score moves down with the flag", true, 3, 1, 0, 2},
      {"a score keeps the promotion with the flag", true, 3, 1, 1, 4},
      {"the top league stays", false, 5, 1, 500, 5},
      {"a league outside the list stays", false, 9, 1, 500, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(c.demoteZero, false);
    EXPECT_EQ(LeagueCalculator::GetLeaguesCount(), 6);
    EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(c.league, c.rank, c.score)), c.expected);
    // The calculator keeps the section it has read, so the next case's flag counts only after a
    // reset.
    Orvandel::Core::Reset();
  }
}

// League 3 at rank 1 would go to 4; with its league cleared the rank and score no longer matter
// and the answer is 0, as for no result at all.
TEST_F(NextLeague, NoResultOrNoLeagueGivesTheBottomLeague) {
  Configure(false, false);
  EXPECT_EQ(LeagueCalculator::CalculateLeague(std::nullopt), 0);
  LeagueResult noLeague = Result(3, 1, 500);
  noLeague.league.reset();
  EXPECT_EQ(LeagueCalculator::CalculateLeague(noLeague), 0);
}

// With a count of 0 there is no top league to clamp to, so league 4 is returned as it came.
TEST_F(NextLeague, WithoutLeaguesTheResultKeepsItsOwnLeague) {
  StartCore();
  EXPECT_EQ(LeagueCalculator::GetLeaguesCount(), 0);
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(4, 1, 500)), 4);
}

// With manual promotion on, the ranges wait for the permission, but the step down for a zero score
// does not.
TEST_F(NextLeague, ManualPromotionWaitsForTheStoredPermission) {
  Configure(true, true);
  EXPECT_FALSE(LeagueCalculator::promotionAllowed()) << "no client keeps the flag";
  LeagueCalculator::SetpromotionAllowed(true);  // dropped with an error line
  EXPECT_FALSE(LeagueCalculator::promotionAllowed());

  bool stored = false;
  // Both entries work on the local flag, which is declared before them and so outlives the lambdas
  // that refer to it.
  Quenthal::NeighbourEntry<bool()> read{LeagueCalculator::StoredPromotionAllowed, [&] { return stored; }};
  Quenthal::NeighbourEntry<void(bool)> write{LeagueCalculator::StorePromotionAllowed,
                                             [&](bool allowed) { stored = allowed; }};
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(3, 1, 500)), 3) << "no range applies";
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(3, 1, 0)), 2) << "a zero score still moves down";
  LeagueCalculator::SetpromotionAllowed(true);
  EXPECT_TRUE(stored);
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(3, 1, 500)), 4);
}

// The first league's range, ranks 31 to 50 with -1, serves all leagues: 3 becomes 2 at rank 40.
// League 9 now has a range too, so 9 - 1 = 8 is clamped to 5.
TEST_F(NextLeague, SharedRangesAreTheFirstLeaguesForEveryLeague) {
  Configure(false, false, true);
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(3, 40, 500)), 2) << "the first league's relegation range";
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(2, 1, 500)), 2) << "league 2's own ranges do not apply";
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(9, 40, 500)), 5) << "outside the list, clamped to the top";
}

// Eight betting leagues against six configured ones raise the count to 8 and the top to 7, so
// league 5 can move to 6, where the six alone would hold it at 5.
TEST_F(NextLeague, MoreBettingLeaguesWidenTheClamp) {
  Configure(false, false);
  Quenthal::NeighbourEntry<int32_t()> betting{LeagueCalculator::BettingLeaguesCount, [] { return 8; }};
  EXPECT_EQ(LeagueCalculator::GetLeaguesCount(), 8);
  EXPECT_EQ(LeagueCalculator::CalculateLeague(Result(5, 1, 500)), 6);
}

}  // namespace
