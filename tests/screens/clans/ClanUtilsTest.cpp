// The clan rules: the level a donation total gives, where each level ends
// (inside the table and past it), and which donations a clan's total and
// its upgrade experience count.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanUtils.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"

namespace {

using Quenthal::ClanUtils;
using Quenthal::EnumItemStat;

// The two functions are checked as inverses. GetDonationRequiredOnClanLevel gives the total at
// which a level ends, and that total already belongs to the next level. Changing the comparison or
// the table on one side alone breaks the pairs below.
TEST(ClanUtilsTest, ALevelEndsAtItsThresholdAndPastTheTableEachLevelAddsAHundredThousand) {
  struct Case {
    int64_t donation;
    int32_t level;
  };
  // Both sides of a border are listed: 99 is still level 1, because level 1 ends at 100, and 100
  // is level 2. Level 98 ends at 2539200, and from there three more steps of 100,000 give 2839200,
  // the end of level 101, so that total is level 102. A negative total is level 0.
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
  // The step from level 97 to 98 is 94200, still the table's own; the steps of 100,000 start after
  // level 98.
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
    // Level 0 has no level before it to compare with.
    if (level > 0)
      EXPECT_GT(ClanUtils::GetDonationRequiredOnClanLevel(level), ClanUtils::GetDonationRequiredOnClanLevel(level - 1));
    // For level 0 the end is 0, so the total asked is -1, which must give level 0 as well.
    EXPECT_EQ(ClanUtils::GetClanLevel(ClanUtils::GetDonationRequiredOnClanLevel(level) - 1), level);
  }
  // Counted in steps of 100,000 this total lies about 92 trillion levels up, far past an int32_t,
  // so the level has to stop at the largest value instead of wrapping.
  EXPECT_EQ(ClanUtils::GetClanLevel(INT64_MAX), INT32_MAX);
}

TEST(ClanUtilsTest, TheTotalCountsTheFourteenUpgradesAndTheClanExperienceAndNothingElse) {
  // Each upgrade gives its own bit, so a misspelt or repeated id shows.
  OPLUX::Clan clan;
  // The ids are written out again here rather than read from ClansUpgradesIds, so a wrong id in
  // the code's own list cannot hide in the test.
  const char* ids[] = {"CU_DMG", "CU_HP", "CU_ATS", "CU_HR", "CU_MS", "CU_SL", "CU_CD",
                       "CU_S",   "CU_LS", "CU_B",   "CU_DO", "CU_IM", "CU_DR", "CU_IGG"};
  // Powers of two make the sum readable: an id left out lowers it by that id's bit, and an id
  // counted twice raises it by the same bit.
  int64_t bit = 1;
  for (const char* id : ids) {
    clan.ClansUpgradeDonations[id] = bit;
    bit *= 2;
  }
  clan.ClansUpgradeDonations["CLAN_XP"] = 16384;
  // An id outside the fourteen is worth 1048576, so counting it would push either sum far beyond
  // its expected value.
  clan.ClansUpgradeDonations["CU_UNKNOWN"] = 1 << 20;
  // Fourteen bits, 1 to 8192, add up to 16383. The clan experience, the next bit, is left out here
  // and brings the total below to 32767.
  EXPECT_EQ(ClanUtils::GetClanUpgradeDonationsSum(clan), 16383);
  EXPECT_EQ(ClanUtils::GetClanDonationsSum(clan), 32767);
  EXPECT_EQ(ClanUtils::GetClanLevel(clan), 12);  // 30,000 to 39,999
  // An empty clan has a total of 0, which lies under the first end of 100, so it is level 1 and
  // not 0.
  EXPECT_EQ(ClanUtils::GetClanLevel(OPLUX::Clan{}), 1);

  // Donations the server sends too big to add saturate.
  clan.ClansUpgradeDonations = {{"CU_DMG", INT64_MAX}, {"CU_HP", INT64_MAX}, {"CLAN_XP", 5}};
  // Adding two INT64_MAX values would overflow a signed integer, which is undefined in C++. The 5
  // of clan experience must not tip the saturated sum over either.
  EXPECT_EQ(ClanUtils::GetClanUpgradeDonationsSum(clan), INT64_MAX);
  EXPECT_EQ(ClanUtils::GetClanDonationsSum(clan), INT64_MAX);
}

// The level a donation to one upgrade buys, walked a price at a time, as a
// reference for the closed form.
int32_t WalkedUpgradeLevel(int64_t donation) {
  int64_t sum = 0;
  int32_t level = 0;
  for (;; ++level) {
    const size_t index = static_cast<size_t>(level);
    // The price at index n buys the step from level n to n + 1, and past the table the step costs
    // 20000.
    sum += index < ClanUtils::PricePerClanUpgradeLevel.size() ? ClanUtils::PricePerClanUpgradeLevel[index] : 20000;
    // For 150 the sums run 50, 150, 400: the third exceeds the donation, so two levels are bought.
    // A negative donation ends at the first price with level 0.
    if (sum > donation) return level;
  }
}

TEST(ClanUtilsTest, AnUpgradeLevelIsWhatTheRunningPriceSumBuysAndPastThePricesEachLevelCostsTheLastPrice) {
  struct Case {
    int64_t donation;
    int32_t level;
  };
  // The price sum reaches 211650 at level 25, and one more price of 20000 brings 231650 and level
  // 26. The two largest donations would buy more levels than an int32_t holds, so the result is
  // capped.
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{149, 1}, Case{150, 2}, Case{399, 2},
                        Case{400, 3}, Case{211649, 24}, Case{211650, 25}, Case{231649, 25}, Case{231650, 26},
                        Case{INT64_C(1000000000000000), INT32_MAX}, Case{INT64_MAX, INT32_MAX}}) {
    SCOPED_TRACE(c.donation);
    EXPECT_EQ(ClanUtils::GetClanUpgradeLevelPerDontation(c.donation), c.level);
  }
  // The closed form past the prices gives what the walk gives.
  for (int64_t donation = 0; donation <= 2000000; donation += 997) {
    SCOPED_TRACE(donation);
    // ASSERT ends the test at the first difference, instead of reporting one failure for each of
    // some two thousand samples.
    ASSERT_EQ(ClanUtils::GetClanUpgradeLevelPerDontation(donation), WalkedUpgradeLevel(donation));
  }
  struct Sum {
    int32_t level;
    int64_t donation;
  };
  // The largest level needs about 4.3e13, so the product of level and price must be computed in 64
  // bits. Negative levels cost nothing, like level 0.
  for (const Sum& c : {Sum{-1, 0}, Sum{0, 0}, Sum{1, 50}, Sum{2, 150}, Sum{6, 2650}, Sum{25, 211650},
                       Sum{26, 231650}, Sum{INT32_MAX, 211650 + INT64_C(20000) * (INT32_MAX - 25)}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ClanUtils::GetClanUpgradeSumDonationCostPerLevel(c.level), c.donation);
  }
  // A level's price sum buys exactly that level.
  for (int32_t level = 1; level <= 60; ++level)
    EXPECT_EQ(ClanUtils::GetClanUpgradeLevelPerDontation(ClanUtils::GetClanUpgradeSumDonationCostPerLevel(level)),
              level);
}

TEST(ClanUtilsTest, EachStatHasItsBonusPerLevelAndItsCap) {
  using S = EnumItemStat;
  struct Case {
    S stat;
    float perLevel;
    int32_t cap;
  };
  // The last three stats have no clan bonus: they give 0 per level and still a cap of 25.
  for (const Case& c : {Case{S::Damage, 1.0f, 250}, Case{S::HP, 1.0f, 1000}, Case{S::AttackSpeed, 0.2f, 25},
                        Case{S::MovementSpeed, 0.5f, 25}, Case{S::StunChance, 0.2f, 25},
                        Case{S::IncreaseGoldGained, 0.1f, 1000}, Case{S::CriticalHitChance, 0, 25},
                        Case{S::LethalPoisonChance, 0, 25}, Case{S::POWER, 0, 25}}) {
    SCOPED_TRACE(static_cast<int>(c.stat));
    EXPECT_EQ(ClanUtils::EnumItemStatToValuePerLevel(c.stat), c.perLevel);
    EXPECT_EQ(ClanUtils::UpgradeMaxLevel(c.stat), c.cap);
  }
  // Every upgrade raises a stat that has a bonus, and the ids read both ways.
  for (const auto& [id, stat] : ClanUtils::ClansUpgradesIds) {
    EXPECT_GT(ClanUtils::EnumItemStatToValuePerLevel(stat), 0) << id;
    EXPECT_EQ(ClanUtils::ClansUpgradesIdsReversed().at(stat), id);
  }
  // Two ids that raise the same stat would fall together in the reversed map and leave fewer than
  // fourteen entries.
  EXPECT_EQ(ClanUtils::ClansUpgradesIdsReversed().size(), 14u);
}

TEST(ClanUtilsTest, TheTablesHoldTheChooserCountriesTheRegionsAndTheErrorNames) {
  const auto& countries = ClanUtils::ClanRegions();
  ASSERT_EQ(countries.size(), 249u);
  EXPECT_EQ(countries.front().first, "AF");
  EXPECT_EQ(countries[1].second, "Åland Islands");
  EXPECT_EQ(countries.back().first, "ZW");
  EXPECT_EQ(ClanUtils::ClanRegionsReverse().size(), 249u) << "every name once";
  EXPECT_EQ(ClanUtils::ClanRegionsReverse().at("United States of America"), "US");
  EXPECT_EQ(ClanUtils::ClanRegionsReverse().at("Côte d'Ivoire"), "CI");
  const auto& regions = ClanUtils::CodeToRegion();
  EXPECT_EQ(regions.size(), 237u);
  EXPECT_EQ(regions.at("EG"), "asia") << "Africa plays in Asia";
  EXPECT_EQ(regions.at("KR"), "jp");
  EXPECT_EQ(regions.at("CS"), "eu");
  EXPECT_EQ(regions.at("AN"), "us");
  EXPECT_EQ(regions.at("TF"), "au");
  EXPECT_EQ(regions.at("--"), "none");
  EXPECT_FALSE(regions.contains("SS"));
  EXPECT_EQ(ClanUtils::errorCodes().size(), 88u);
  EXPECT_EQ(ClanUtils::GetErrorMessage("CW10"), "PLACE_IS_OCCUPIED");
  EXPECT_EQ(ClanUtils::GetErrorMessage("506"), "CLAN_FULL");
  // A code the table does not list comes back unchanged, and so does the empty text, so a caller
  // gets the code itself to show.
  EXPECT_EQ(ClanUtils::GetErrorMessage("CW17"), "CW17");
  EXPECT_EQ(ClanUtils::GetErrorMessage(""), "");
}

class ClanBonuses : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // The gold multiplier is read through SharedManager, so the component is made once the core is
  // up and before a test fills the upgrades.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  }
  Quenthal::SharedManager* state = nullptr;
};

TEST_F(ClanBonuses, TheGoldUpgradeFillsItsBonusAndTheMultiplierAndNoClanEmptiesBoth) {
  OPLUX::Clan clan;
  clan.ClansUpgradeDonations = {{"CU_IGG", 1000}, {"CLAN_XP", 90000}, {"CU_OTHER", 5000}};
  ClanUtils::FillClanUpgrades(&clan);
  ASSERT_EQ(ClanUtils::ClansUpgradeValues.size(), 14u) << "every upgrade, donated to or not";
  // A donation of 1000 covers level 4, and 4 times 0.1 is 0.4. That is a percentage: the
  // multiplier becomes 1 + 0.4 / 100 = 1.004.
  EXPECT_FLOAT_EQ(ClanUtils::ClansUpgradeValues.at(EnumItemStat::IncreaseGoldGained), 0.4f);  // level 4
  EXPECT_FLOAT_EQ(state->Clan_IncreaseGoldGained(), 1.004f);
  EXPECT_EQ(ClanUtils::ClansUpgradeValues.at(EnumItemStat::Damage), 0);

  // The new donations lack CU_IGG, so this fill also has to replace the values of the one before.
  clan.ClansUpgradeDonations = {{"CU_DMG", 211650}, {"CU_MS", 400}};
  ClanUtils::FillClanUpgrades(&clan);
  EXPECT_FLOAT_EQ(ClanUtils::ClansUpgradeValues.at(EnumItemStat::Damage), 25);
  // 400 is exactly the price sum of level 3, and 3 times 0.5 is 1.5.
  EXPECT_FLOAT_EQ(ClanUtils::ClansUpgradeValues.at(EnumItemStat::MovementSpeed), 1.5f);

  // No donations: fourteen zeros and no gold bonus.
  const OPLUX::Clan none;
  ClanUtils::FillClanUpgrades(&none);
  ASSERT_EQ(ClanUtils::ClansUpgradeValues.size(), 14u);
  for (const auto& [stat, value] : ClanUtils::ClansUpgradeValues) EXPECT_EQ(value, 0) << static_cast<int>(stat);
  EXPECT_FLOAT_EQ(state->Clan_IncreaseGoldGained(), 1.0f);

  // The gold bonus is filled again first, so that the null clan has something to clear. No clan
  // leaves the map empty, while a clan without donations leaves fourteen zeros.
  clan.ClansUpgradeDonations = {{"CU_IGG", 1000}};
  ClanUtils::FillClanUpgrades(&clan);
  ClanUtils::FillClanUpgrades(nullptr);
  EXPECT_TRUE(ClanUtils::ClansUpgradeValues.empty());
  EXPECT_FLOAT_EQ(state->Clan_IncreaseGoldGained(), 1.0f) << "the last clan's gold bonus goes with it";
}

}  // namespace
