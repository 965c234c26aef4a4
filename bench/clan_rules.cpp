// The clan rules the clan loads run: the bonus table of a clan that has
// donated to all fourteen upgrades (FillClanUpgrades, without the game
// state, whose stored gold multiplier is the save's cost; goal: under
// 2 us), and the upgrade level of a server total of 10^15 (goal: under
// 50 ns), beside the walk a price at a time that it replaced, timed on a
// total the walk can reach (2,000,000: about a hundred prices).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/PeerRatio.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanUtils.h"

namespace {

using Quenthal::ClanUtils;

int32_t WalkedUpgradeLevel(int64_t donation) {
  int64_t sum = 0;
  int32_t level = 0;
  for (;; ++level) {
    const size_t index = static_cast<size_t>(level);
    sum += index < ClanUtils::PricePerClanUpgradeLevel.size() ? ClanUtils::PricePerClanUpgradeLevel[index]
                                                              : ClanUtils::PricePerClanUpgradeLevel.back();
    if (sum > donation) return level;
  }
}

void BM_FillClanUpgradesOfFourteen(benchmark::State& state) {
  OPLUX::Clan clan;
  int64_t donation = 1000;
  for (const auto& [id, stat] : ClanUtils::ClansUpgradesIds) clan.ClansUpgradeDonations[std::string(id)] = donation *= 3;
  clan.ClansUpgradeDonations["CLAN_XP"] = 5000;
  for (auto _ : state) {
    ClanUtils::FillClanUpgrades(&clan);
    benchmark::DoNotOptimize(ClanUtils::ClansUpgradeValues.size());
  }
  // CU_DMG holds 3000: levels 1 to 6 cost 2650, so 6 levels of 1 percent.
  if (ClanUtils::ClansUpgradeValues.size() != 14 ||
      ClanUtils::ClansUpgradeValues.at(Quenthal::EnumItemStat::Damage) != 6.0f)
    state.SkipWithError("the bonus table came out wrong");
}
BENCHMARK(BM_FillClanUpgradesOfFourteen);

void BM_UpgradeLevelOfAHugeTotal(benchmark::State& state) {
  int64_t donation = INT64_C(1000000000000000);
  int64_t sum = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(donation);
    sum += ClanUtils::GetClanUpgradeLevelPerDontation(donation);
  }
  benchmark::DoNotOptimize(sum);
  if (ClanUtils::GetClanUpgradeLevelPerDontation(donation) != INT32_MAX)
    state.SkipWithError("a total past the int range did not saturate");
}
BENCHMARK(BM_UpgradeLevelOfAHugeTotal);

void BM_UpgradeLevelAgainstTheWalk(benchmark::State& state) {
  int64_t donation = 2000000;
  int32_t ours = 0;
  int32_t walked = 0;
  Bench::RunAgainstPeer(
      state, "closed_form", "walk",
      [&] {
        benchmark::DoNotOptimize(donation);
        ours = ClanUtils::GetClanUpgradeLevelPerDontation(donation);
      },
      [&] {
        benchmark::DoNotOptimize(donation);
        walked = WalkedUpgradeLevel(donation);
      },
      1);
  if (ours != walked || ours != 114) state.SkipWithError("the closed form and the walk disagree");
}
BENCHMARK(BM_UpgradeLevelAgainstTheWalk);

}  // namespace
