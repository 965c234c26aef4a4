/*
 * Checks how UpdateLeagueThresholds turns a list of level thresholds into the level range of each
 * league, and when it leaves the list alone.
 */
#include "net/server/betting/BettingLeagues.h"

#include <gtest/gtest.h>

namespace {

using OPLUX::Betting::League;
using OPLUX::Betting::UpdateLeagueThresholds;

std::vector<League> ThreeLeagues() {
  std::vector<League> leagues(3);
  for (auto& league : leagues) {
    // Neither value comes out of the thresholds used here, so a test can tell a written bound from
    // an untouched one.
    league.minLevel = -5;
    league.maxLevel = 99;
  }
  return leagues;
}

TEST(BettingLeagues, ThresholdsSplitTheLevelsAndTheLastLeagueKeepsItsMaximum) {
  auto leagues = ThreeLeagues();
  UpdateLeagueThresholds(&leagues, true, {10, 20});
  EXPECT_EQ(leagues[0].minLevel, 0);
  EXPECT_EQ(leagues[0].maxLevel, 9);
  EXPECT_EQ(leagues[1].minLevel, 10);
  EXPECT_EQ(leagues[1].maxLevel, 19);
  EXPECT_EQ(leagues[1].index, 1);
  EXPECT_EQ(leagues[2].minLevel, 20);
  EXPECT_EQ(leagues[2].maxLevel, 99);
}

TEST(BettingLeagues, ThresholdsPastTheListAreIgnored) {
  auto leagues = ThreeLeagues();
  // The third threshold closes league 2 at 30 - 1 = 29; the 40 has no league left to start.
  UpdateLeagueThresholds(&leagues, true, {10, 20, 30, 40});
  EXPECT_EQ(leagues[2].minLevel, 20);
  EXPECT_EQ(leagues[2].maxLevel, 29);
}

TEST(BettingLeagues, NothingChangesWithoutLevellingOrLeagues) {
  auto leagues = ThreeLeagues();
  UpdateLeagueThresholds(&leagues, false, {10, 20});
  EXPECT_EQ(leagues[0].minLevel, -5);
  std::vector<League> none;
  UpdateLeagueThresholds(&none, true, {10});
  UpdateLeagueThresholds(nullptr, true, {10});
  EXPECT_TRUE(none.empty());
}

}  // namespace
