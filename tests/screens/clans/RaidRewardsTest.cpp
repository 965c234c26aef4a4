#include <gtest/gtest.h>

#include <map>
#include <string>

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
  Quenthal::Testing::RemoteParametersFake::Document& document = plugins.remote;
};

TEST_F(RaidRewards, LevelsBeyondTheTableExtendItsLastStepUpToTheCap) {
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

}  // namespace
