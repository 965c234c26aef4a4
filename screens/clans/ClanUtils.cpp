/*
 * Turns donation totals into levels and levels back into totals, for the single upgrades and for
 * the clan as a whole, and derives the player's bonuses from them. Both conversions look up an
 * ascending table of running totals and go on by plain arithmetic past its end, so a huge total
 * costs no more than a small one. An upgrade's level comes from its own donation entry, the clan's
 * level from the sum of the upgrade entries and the experience entry. FillClanUpgrades puts the
 * results into the shared bonus map and SharedManager's gold multiplier, which don't follow later
 * donations until it runs again.
 */
#include "screens/clans/ClanUtils.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "net/server/Clan.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Where each clan level ends, by level; the last step is 94200.
constexpr std::array<int64_t, 99> kDonationRequiredPerClanLevel{
    0,       100,     500,     1250,    2500,    3750,    5000,    6500,    8000,    10000,   20000,   30000,
    40000,   50000,   60000,   70000,   80000,   90000,   100000,  110000,  120000,  130000,  140000,  150000,
    160000,  175000,  190000,  205000,  220000,  235000,  250000,  265000,  280000,  295000,  310000,  325000,
    340000,  355000,  370000,  385000,  400000,  415000,  430000,  445000,  460000,  475000,  490000,  505000,
    520000,  535000,  555000,  575000,  595000,  615000,  635000,  655000,  675000,  695000,  715000,  735000,
    760000,  785000,  810000,  835000,  860000,  885000,  910000,  935000,  960000,  985000,  1020000, 1055000,
    1090000, 1125000, 1160000, 1205000, 1250000, 1295000, 1340000, 1385000, 1435000, 1485000, 1535000, 1585000,
    1635000, 1685000, 1735000, 1785000, 1835000, 1885000, 1955000, 2025000, 2095000, 2165000, 2235000, 2305000,
    2375000, 2445000, 2539200};
// GetClanLevel and GetDonationRequiredOnClanLevel must use the same step, or a level's end would
// no longer match the total at which the next level starts.
constexpr int64_t kStepPastTheTable = 100000;

// A key the clan has no entry for counts as 0, and the lookup adds no entry.
int64_t Donated(const OPLUX::Clan& clan, std::string_view key) {
  const auto found = clan.ClansUpgradeDonations.find(std::string(key));
  return found == clan.ClansUpgradeDonations.end() ? 0 : found->second;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Two numbers overflow only when their signs agree, so the sign of b alone tells which limit was
  // passed.
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The levels the table holds, 0 to 98; later ones follow the fixed step.
constexpr int64_t kTableLevels = static_cast<int64_t>(kDonationRequiredPerClanLevel.size());

// What reaching each upgrade level costs in all, level 1 first.
constexpr std::array<int64_t, ClanUtils::PricePerClanUpgradeLevel.size()> kUpgradePriceSums = [] {
  // Running totals: prices 50, 100, 250 give 50, 150, 400. They must keep ascending, since the
  // level lookup is a binary search.
  std::array<int64_t, ClanUtils::PricePerClanUpgradeLevel.size()> sums{};
  int64_t sum = 0;
  for (size_t i = 0; i < sums.size(); ++i) sums[i] = sum += ClanUtils::PricePerClanUpgradeLevel[i];
  return sums;
}();
constexpr int64_t kLastUpgradePrice = ClanUtils::PricePerClanUpgradeLevel.back();
constexpr int32_t kPricedLevels = static_cast<int32_t>(kUpgradePriceSums.size());
// Ties the total to the price table: a changed price stops the build until this number is changed
// too.
static_assert(kUpgradePriceSums.back() == 211650);

}  // namespace

int32_t ClanUtils::MaxClanMembersAmount() { return ::PMBindings::PM_RemoteParameters::MAX_CLAN_MEMBERS_AMOUNT(); }

const std::map<EnumItemStat, std::string_view>& ClanUtils::ClansUpgradesIdsReversed() {
  // Built on the first call and kept. The ids are views of string literals, so they stay valid.
  static const std::map<EnumItemStat, std::string_view> reversed = [] {
    std::map<EnumItemStat, std::string_view> table;
    for (const auto& [id, stat] : ClansUpgradesIds) table.emplace(stat, id);
    return table;
  }();
  return reversed;
}

std::string ClanUtils::MyDeviceCountry() {
  ::Orvandel::IPluginsService* plugins = ::Orvandel::Core::Plugins();
  PM::CoreModule::ISystem* system = plugins ? plugins->System() : nullptr;
  return system ? system->GetDeviceLocalization() : std::string();
}

int32_t ClanUtils::UpgradeMaxLevel(EnumItemStat upgrade) {
  switch (upgrade) {
    case EnumItemStat::HP:
    case EnumItemStat::IncreaseGoldGained:
      return 1000;
    case EnumItemStat::Damage:
      return 250;
    default:
      return 25;
  }
}

// With the level caps this bounds each bonus: gold reaches 1000 * 0.1 = 100 percent, movement
// speed 25 * 0.5 = 12.5.
float ClanUtils::EnumItemStatToValuePerLevel(EnumItemStat itemStat) {
  switch (itemStat) {
    case EnumItemStat::HP:
    case EnumItemStat::Damage:
      return 1.0f;
    case EnumItemStat::MovementSpeed:
      return 0.5f;
    case EnumItemStat::IncreaseGoldGained:
      return 0.1f;
    case EnumItemStat::AttackSpeed:
    case EnumItemStat::HPRegeneration:
    case EnumItemStat::SlowChance:
    case EnumItemStat::DecreaseSkillCooldown:
    case EnumItemStat::StunChance:
    case EnumItemStat::LifeSteal:
    case EnumItemStat::BleedingChance:
    case EnumItemStat::DodgeChance:
    case EnumItemStat::ImmobilityTimeReduction:
    case EnumItemStat::DamagePercentReduction:
      return 0.2f;
    default:
      return 0;
  }
}

// The number of running totals at or below the donation is the level: 49 gives 0, 50 gives 1, 150
// gives 2. A negative donation gives 0. At 211650 the level is 25, and 231650 makes it 26.
int32_t ClanUtils::GetClanUpgradeLevelPerDontation(int64_t donation) {
  if (donation < kUpgradePriceSums.back())
    return static_cast<int32_t>(std::upper_bound(kUpgradePriceSums.begin(), kUpgradePriceSums.end(), donation) -
                                kUpgradePriceSums.begin());
  // Past the priced levels each costs the last price: counted, not walked,
  // since a server total can be enormous.
  const int64_t beyond = (donation - kUpgradePriceSums.back()) / kLastUpgradePrice;
  // Limited while still 64-bit, because narrowing first could wrap a huge level to a wrong one.
  return static_cast<int32_t>(std::min<int64_t>(kPricedLevels + beyond, std::numeric_limits<int32_t>::max()));
}

// The inverse of GetClanUpgradeLevelPerDontation at each level's exact price: level 2 costs 150,
// level 26 costs 211650 + 20000 = 231650.
int64_t ClanUtils::GetClanUpgradeSumDonationCostPerLevel(int32_t level) {
  if (level <= 0) return 0;
  if (level <= kPricedLevels) return kUpgradePriceSums[static_cast<size_t>(level - 1)];
  return kUpgradePriceSums.back() + kLastUpgradePrice * (static_cast<int64_t>(level) - kPricedLevels);
}

void ClanUtils::FillClanUpgrades(const OPLUX::Clan* clan) {
  std::map<EnumItemStat, float> values;
  float goldMultiplier = 1;
  if (clan) {
    for (const auto& [id, stat] : ClansUpgradesIds) {
      const float value =
          EnumItemStatToValuePerLevel(stat) * static_cast<float>(GetClanUpgradeLevelPerDontation(Donated(*clan, id)));
      values[stat] = value;
      // The bonus is a percentage, the stored value a factor: gold level 25 gives 2.5 percent, so
      // 1.025.
      if (stat == EnumItemStat::IncreaseGoldGained) goldMultiplier = value / 100.0f + 1.0f;
    }
  }
  // Replaced in one step, so no stat of an earlier clan remains.
  ClansUpgradeValues = std::move(values);
  // Without a clan the gold bonus goes with the others, not left at the last clan's.
  if (SharedManager* shared = SharedManager::Instance()) shared->SetClan_IncreaseGoldGained(goldMultiplier);
}

std::string ClanUtils::GetErrorMessage(const std::string& code) {
  const auto& names = errorCodes();
  const auto found = names.find(code);
  return found == names.end() ? code : std::string(found->second);
}

int64_t ClanUtils::GetClanUpgradeDonationsSum(const OPLUX::Clan& clan) {
  int64_t sum = 0;
  for (const auto& [id, stat] : ClansUpgradesIds) sum = SaturatingAdd(sum, Donated(clan, id));
  return sum;
}

int64_t ClanUtils::GetClanDonationsSum(const OPLUX::Clan& clan) {
  return SaturatingAdd(GetClanUpgradeDonationsSum(clan), Donated(clan, ClanXPKey));
}

int32_t ClanUtils::GetClanLevel(int64_t donation) {
  if (donation < 0) return 0;
  const auto end = kDonationRequiredPerClanLevel.end();
  // The first end above the total marks the level, so a total equal to an end already belongs to
  // the next level: 100 gives level 2.
  if (const auto above = std::upper_bound(kDonationRequiredPerClanLevel.begin(), end, donation); above != end)
    return static_cast<int32_t>(above - kDonationRequiredPerClanLevel.begin());
  // Past the table the ends are evenly spaced.
  const int64_t past = (donation - kDonationRequiredPerClanLevel.back()) / kStepPastTheTable;
  // At 2539200, the last end in the table, the level is 99; 100000 more makes it 100.
  return static_cast<int32_t>(std::min<int64_t>(kTableLevels + past, std::numeric_limits<int32_t>::max()));
}

int32_t ClanUtils::GetClanLevel(const OPLUX::Clan& clan) { return GetClanLevel(GetClanDonationsSum(clan)); }

// Level 1 ends at 100 and level 98 at 2539200; level 99, the first past the table, ends at
// 2639200. Negative levels are answered before the cast to an unsigned index.
int64_t ClanUtils::GetDonationRequiredOnClanLevel(int32_t level) {
  if (level < 0) return 0;
  if (level < kTableLevels) return kDonationRequiredPerClanLevel[static_cast<size_t>(level)];
  return kDonationRequiredPerClanLevel.back() + kStepPastTheTable * (level - (kTableLevels - 1));
}

}  // namespace Quenthal
