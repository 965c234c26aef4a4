#include "state/WorldBossData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/SharedManagerNeighbours.h"

namespace {

using Quenthal::NeighbourEntry;
using Quenthal::WorldBossData;
using N = Quenthal::SharedManagerNeighbours;

TEST(WorldBossData, TheBossAndItsTimeLeftComeFromTheLastInformationAndTheServersClock) {
  int64_t serverTime = 1000;
  NeighbourEntry<int64_t()> clock{N::ServerTimeNow, [&] { return serverTime; }};
  WorldBossData boss;
  int updates = 0;
  boss.onInfoUpdate.Add(::Engine::Delegate<void()>([&] { ++updates; }));
  EXPECT_EQ(boss.GetBossID(), 0) << "no information yet";

  boss.SetBossInfo(4, 91061);
  EXPECT_EQ(boss.GetBossID(), 4);
  EXPECT_EQ(boss.GetRemainingTimeInSeconds(), 90061);
  serverTime = 91100;
  EXPECT_EQ(boss.GetRemainingTimeInSeconds(), -39) << "past the end";
  boss.UpdateWorldBossInfo({{1, 2}}, {}, {}, 3);
  EXPECT_EQ(updates, 2);
  boss.UpdateWorldBossInfo();  // only asks
  EXPECT_EQ(updates, 2);
}

TEST(WorldBossData, FreeFightsAreNoneBeforeTheServersAnswerAndOneForAClassItLeavesOut) {
  using Quenthal::EnumClass;
  WorldBossData boss;
  EXPECT_EQ(boss.GetBossFreeFights(EnumClass::Archer), 0);
  EXPECT_EQ(boss.GetBossHeroesDamage(EnumClass::Archer), 0);
  // Keyed by the save class ids: Archer 1, Mage 2.
  boss.UpdateWorldBossInfo({{1, 3}, {2, 0}}, {}, {{1, 812.5f}}, 5);
  EXPECT_EQ(boss.GetBossFreeFights(EnumClass::Archer), 3);
  EXPECT_EQ(boss.GetBossFreeFights(EnumClass::Mage), 0);
  EXPECT_EQ(boss.GetBossFreeFights(EnumClass::Shinobi), 1) << "missing from the answer";
  EXPECT_FLOAT_EQ(boss.GetBossHeroesDamage(EnumClass::Archer), 812.5f);
  EXPECT_EQ(boss.GetBossHeroesDamage(EnumClass::Mage), 0);
}

TEST(WorldBossData, ARewardIsWaitingUnderEitherOfItsTwoNames) {
  WorldBossData boss;
  EXPECT_FALSE(boss.IsRewardAvailable()) << "no reward list to ask";
  std::string waiting;
  NeighbourEntry<bool(const std::string&)> rewards{N::ServerRewardWaiting,
                                                   [&](const std::string& name) { return name == waiting; }};
  for (const char* name : {"world_boss", "rwd_wboss"}) {
    waiting = name;
    EXPECT_TRUE(boss.IsRewardAvailable()) << name;
  }
  waiting = "highscore";
  EXPECT_FALSE(boss.IsRewardAvailable());
}

}  // namespace
