// The clan rules: the level a donation total gives, where each level ends
// (inside the table and past it), and which donations a clan's total and
// its upgrade experience count.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "net/server/Clan.h"
#include "screens/clans/ClanUtils.h"

namespace {

using Quenthal::ClanUtils;

TEST(ClanUtilsTest, ALevelEndsAtItsThresholdAndPastTheTableEachLevelAddsAHundredThousand) {
  struct Case {
    int64_t donation;
    int32_t level;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{499, 2}, Case{500, 3},
                        Case{2445000, 98}, Case{2539199, 98}, Case{2539200, 99}, Case{2639199, 99},
                        Case{2639200, 100}, Case{2839200, 102}}) {
    SCOPED_TRACE(c.donation);
    EXPECT_EQ(ClanUtils::GetClanLevel(c.donation), c.level);
  }
  struct End {
    int32_t level;
    int64_t donation;
  };
  for (const End& e : {End{0, 0}, End{1, 100}, End{10, 20000}, End{97, 2445000}, End{98, 2539200},
                       End{99, 2639200}, End{100, 2739200}}) {
    SCOPED_TRACE(e.level);
    EXPECT_EQ(ClanUtils::GetDonationRequiredOnClanLevel(e.level), e.donation);
    // The level of a total is the first whose end lies above it.
    EXPECT_EQ(ClanUtils::GetClanLevel(e.donation), e.level + 1);
  }
}

TEST(ClanUtilsTest, TheTotalCountsTheFourteenUpgradesAndTheClanExperienceAndNothingElse) {
  OPLUX::Clan clan;
  clan.ClansUpgradeDonations = {{"CU_DMG", 300}, {"CU_IGG", 150}, {"CLAN_XP", 60}, {"CU_UNKNOWN", 9000}};
  EXPECT_EQ(ClanUtils::GetClanUpgradeDonationsSum(clan), 450);
  EXPECT_EQ(ClanUtils::GetClanDonationsSum(clan), 510);
  EXPECT_EQ(ClanUtils::GetClanLevel(clan), 3);
  EXPECT_EQ(ClanUtils::ClansUpgradesIds.front().first, "CU_DMG");
  EXPECT_EQ(ClanUtils::ClansUpgradesIds.back().first, "CU_IGG");
}

}  // namespace
