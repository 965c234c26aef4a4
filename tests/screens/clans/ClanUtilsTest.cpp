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
  // Every end lies above the one before, and a total just short of it is
  // still that level, in the table and past it.
  for (int32_t level = 0; level <= 120; ++level) {
    SCOPED_TRACE(level);
    if (level > 0)
      EXPECT_GT(ClanUtils::GetDonationRequiredOnClanLevel(level), ClanUtils::GetDonationRequiredOnClanLevel(level - 1));
    EXPECT_EQ(ClanUtils::GetClanLevel(ClanUtils::GetDonationRequiredOnClanLevel(level) - 1), level);
  }
  EXPECT_EQ(ClanUtils::GetClanLevel(INT64_MAX), INT32_MAX);
}

TEST(ClanUtilsTest, TheTotalCountsTheFourteenUpgradesAndTheClanExperienceAndNothingElse) {
  // Each upgrade gives its own bit, so a misspelt or repeated id shows.
  OPLUX::Clan clan;
  const char* ids[] = {"CU_DMG", "CU_HP", "CU_ATS", "CU_HR", "CU_MS", "CU_SL", "CU_CD",
                       "CU_S",   "CU_LS", "CU_B",   "CU_DO", "CU_IM", "CU_DR", "CU_IGG"};
  int64_t bit = 1;
  for (const char* id : ids) {
    clan.ClansUpgradeDonations[id] = bit;
    bit *= 2;
  }
  clan.ClansUpgradeDonations["CLAN_XP"] = 16384;
  clan.ClansUpgradeDonations["CU_UNKNOWN"] = 1 << 20;
  EXPECT_EQ(ClanUtils::GetClanUpgradeDonationsSum(clan), 16383);
  EXPECT_EQ(ClanUtils::GetClanDonationsSum(clan), 32767);
  EXPECT_EQ(ClanUtils::GetClanLevel(clan), 12);  // 30,000 to 39,999
  EXPECT_EQ(ClanUtils::GetClanLevel(OPLUX::Clan{}), 1);

  // Donations the server sends too big to add saturate.
  clan.ClansUpgradeDonations = {{"CU_DMG", INT64_MAX}, {"CU_HP", INT64_MAX}, {"CLAN_XP", 5}};
  EXPECT_EQ(ClanUtils::GetClanUpgradeDonationsSum(clan), INT64_MAX);
  EXPECT_EQ(ClanUtils::GetClanDonationsSum(clan), INT64_MAX);
}

}  // namespace
