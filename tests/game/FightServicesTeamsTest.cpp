// The fighters' clan slots as the game fills them: the player's clan's
// upgrade values, none for a stat no upgrade raises and none once the
// player has no clan; the raid boss's level, 0 without a clan or a boss.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "combat/fighters/FighterNeighbours.h"
#include "game/FightServices.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"

namespace Quenthal {
namespace {

TEST(FightTeamServices, TheFightersClanBonusIsTheClansUpgradeValueAndNoneWithoutOne) {
  RegisterFightTeamServices();
  ASSERT_TRUE(FighterNeighbours::ClansUpgradeValue);
  OPLUX::Clan clan;
  clan.ClansUpgradeDonations["CU_DMG"] = 600;
  ClanUtils::FillClanUpgrades(&clan);
  struct Case {
    EnumItemStat stat;
    std::optional<float> bonus;
  };
  for (const Case& c : {Case{EnumItemStat::Damage, 3.0f}, Case{EnumItemStat::HP, 0.0f},
                        Case{EnumItemStat::CriticalHitChance, std::nullopt}}) {
    SCOPED_TRACE(static_cast<int>(c.stat));
    EXPECT_EQ(FighterNeighbours::ClansUpgradeValue(c.stat), c.bonus);
  }
  ClanUtils::FillClanUpgrades(nullptr);
  EXPECT_EQ(FighterNeighbours::ClansUpgradeValue(EnumItemStat::Damage), std::nullopt) << "no clan";
}

TEST(FightTeamServices, TheRaidBossLevelIsTheClansBossAndZeroWithoutAClanOrABoss) {
  RegisterFightTeamServices();
  ASSERT_TRUE(FighterNeighbours::ClanRaidBossLevel);
  auto clan = std::make_shared<OPLUX::Clan>();
  ClanManager::myClan = nullptr;
  EXPECT_EQ(FighterNeighbours::ClanRaidBossLevel(), 0) << "no clan";
  ClanManager::myClan = clan;
  EXPECT_EQ(FighterNeighbours::ClanRaidBossLevel(), 0) << "no boss";
  clan->Boss.emplace().level = 4;
  EXPECT_EQ(FighterNeighbours::ClanRaidBossLevel(), 4);
  ClanManager::myClan = nullptr;
}

}  // namespace
}  // namespace Quenthal
