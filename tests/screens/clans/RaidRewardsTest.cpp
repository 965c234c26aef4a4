/*
 * Checks the numbers and texts a clan raid shows: rewards per level and rank, the boss version,
 * countdowns and the killed boss's chat line. The fixture's fake remote document feeds the reward
 * cap and the version, and the level rows live in the shared Enemies instance. Tests write to one
 * or the other first and then call the static functions, which read them at call time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "combat/records/Enemies.h"
#include "engine/testing/TestHost.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "screens/clans/RequestManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using Quenthal::ClanViewRaidsController;

class RaidRewards : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake plugins;
  // Bound to a member of plugins, so it has to be declared after it.
  Quenthal::Testing::RemoteParametersFake::Document& document = plugins.remote;
};

TEST_F(RaidRewards, LevelsBeyondTheTableExtendItsLastStepUpToTheCap) {
  // Steps beyond row 5 repeat the difference of rows 4 and 5. Gold grows by 1500 - 1000 = 500 a
  // level, so level 20 gives 1500 + 15 * 500 = 9000. Diamonds grow by 5, so level 20 gives 120 +
  // 75 = 195.
  auto& table = Quenthal::GMCalculator::Enemies::Instance()->raidDataPerLevel;
  table[4].gold = 1000;
  table[5].gold = 1500;
  struct Case {
    int level;
    const char* cap;  // null: absent
    int diamonds, gold;
  };
  const Case cases[] = {
      {3, nullptr, 110, 0},      // a row of the table, as it stands
      {5, "50", 120, 1500},      // the cap is only for levels beyond it
      {6, nullptr, 125, 2000},
      {20, nullptr, 195, 9000},
      {100, nullptr, 400, 49000},  // capped diamonds, gold goes on
      {20, "150", 150, 9000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Clearing first keeps one case's cap from reaching the next.
    document.clear();
    if (c.cap) document["_GAME_BOSS_RAID_MAX_DIAMONDS_REWARD_CAP"] = c.cap;
    const auto data = ClanViewRaidsController::getRaidDataRewards(c.level);
    EXPECT_EQ(data.diamonds, c.diamonds);
    EXPECT_EQ(data.gold, c.gold);
    if (c.level > 5) {
      EXPECT_EQ(data.bossHp, 0);
      EXPECT_EQ(data.bossDmg, 0);
    }
  }
}

TEST_F(RaidRewards, BossSystemVersionIsRemoteAndOneByDefault) {
  EXPECT_EQ(Quenthal::RequestManager::bossSystemVersion(), 1);
  document["_GAME_BOSS_VERSION"] = "0";
  EXPECT_EQ(Quenthal::RequestManager::bossSystemVersion(), 0);
}

TEST_F(RaidRewards, EachRankLosesTwoAndAHalfPercentDownToHalfAndNoRankPaysMoreThanTheFirst) {
  struct Case {
    int32_t diamonds, rank, reward;
  };
  // The share is 1 - 0.025 * (rank - 1), at least 0.5, and the result is rounded up: 108 at rank 2
  // is 105.3 and pays 106.
  const Case cases[] = {
      {100, 1, 100}, {100, 2, 98}, {100, 3, 95}, {100, 20, 53}, {100, 21, 50}, {100, 50, 50},
      {108, 1, 108}, {108, 2, 106}, {108, 3, 103}, {108, 4, 100}, {108, 5, 98},  {108, 21, 54},
      // A server rank below 1 counts as the first, never above the full reward.
      {100, 0, 100}, {100, -7, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.diamonds << " diamonds, rank " << c.rank);
    Quenthal::GMCalculator::Enemies::RaidData full;
    full.diamonds = c.diamonds;
    EXPECT_EQ(ClanViewRaidsController::GetReward(c.rank, full), c.reward);
  }
}

TEST_F(RaidRewards, CountdownsReadInHoursMinutesOrSecondsAndNothingWhenNoTimeIsLeft) {
  // Two units at most, the smaller padded to two digits and the rest dropped: 3725 s is 1 h 2 min
  // 5 s and reads "1h 02m". Hours do not roll over into days.
  const std::pair<int32_t, const char*> cases[] = {
      {3725, "1h 02m"}, {90000, "25h 00m"}, {187, "3m 07s"}, {60, "1m 00s"}, {59, "59s"}, {1, "1s"}, {0, ""}, {-3, ""}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClanViewRaidsController::SpanText(seconds), text) << seconds;
}

TEST_F(RaidRewards, AKilledBossTellsTheChatItsTopThreeWithoutATrailingSeparator) {
  using Damages = std::map<std::string, float>;
  const std::pair<Damages, const char*> cases[] = {
      {{{"A", 50.5f}}, "A$50.5"},
      {{{"C", 19.5f}, {"A", 50.5f}, {"B", 30}}, "A$50.5$B$30$C$19.5"},
      {{{"D", 1}, {"C", 19.5f}, {"A", 50.5f}, {"B", 30}}, "A$50.5$B$30$C$19.5"},
      {{}, ""},
  };
  for (const auto& [damages, text] : cases)
    EXPECT_EQ(ClanViewRaidsController::FightResultText(ClanViewRaidsController::SortedDamages(damages)), text);
}

}  // namespace
