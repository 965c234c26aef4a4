// The save facade's checked read of a wallet number against the plain read
// it wraps: 10,000 reads of the gold and skip-token balances from the
// default cloud container of the real data service, once through
// GetFloatFromCore(key, default) and once with the balance's range. Both
// batches run in each iteration over the same keys, in turn first, so the
// printed figures compare them under the same machine noise. Goal: the
// checked read costs under 5 ns more a read than the plain one (printed in
// the label, with the ratio).
//
// Checked: each batch's sum is the sum of the stored balances, so neither
// read was skipped nor answered a default.
//
// The second benchmark does the same for the saved counts the chests, the
// shop, VIP, the missions, the tutorial and the arch enemy read as ints:
// GetIntFromCore(key, default) against the read with the key's range.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "screens/chests/ChestManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"

namespace {

using Orvandel::Core;
using Quenthal::SharedManager;
using Quenthal::VARNSaveLoadManager;

constexpr int kReads = 10'000;
constexpr double kGoalOverheadNs = 5;

struct Balance {
  std::string key;
  Quenthal::SavedRange<float> range;
  float stored;
};

struct Count {
  std::string key;
  Quenthal::SavedRange<int32_t> range;
  int32_t stored;
};

// One engine and one started core for the whole program, with the two
// balances stored in its default cloud container.
struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("saved_number_read")};
  std::array<Balance, 2> balances{Balance{SharedManager::GoldSaveKey, SharedManager::GoldSaveRange, 1234.5f},
                                  Balance{SharedManager::SkipTokensSaveKey, SharedManager::SkipTokensSaveRange, 7.0f}};
  // The new keys' counts; each range is the one declared beside its key
  // (the missions', VIP's, tutorial's and arch enemy's are tallies).
  std::array<Count, 8> counts{
      Count{"subscriptionPendingDiamonds", Quenthal::ShopManager::PendingDiamondsRange(), 30},
      Count{"subscriptionPendingGold", Quenthal::ShopManager::PendingGoldRange(), 500},
      Count{Quenthal::ChestManager::CurrentChestTokensKey, Quenthal::ChestManager::ChestTokensRange, 12},
      Count{Quenthal::ChestManager::CurrentChestTokensBoostKey, Quenthal::ChestManager::ChestTokensRange, 40},
      Count{"DailyMissions_currentDailyProgress", Quenthal::SavedCountRange, 65},
      Count{"vipPoints", Quenthal::SavedCountRange, 1200},
      Count{"time_from_last_step", Quenthal::SavedCountRange, 340},
      Count{"chanceToDrowArchEnemy", Quenthal::SavedCountRange, 7}};
  World() {
    for (const Balance& b : balances) VARNSaveLoadManager::Instance().SetFloatFromCore(b.key, b.stored);
    for (const Count& c : counts) VARNSaveLoadManager::Instance().SetIntFromCore(c.key, c.stored);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// The world, or none (the benchmark skipped) when its data service did not start.
World* StartedWorld(benchmark::State& state) {
  World& world = TheWorld();
  if (Core::Data() && Core::Data()->IsInitialized()) return &world;
  state.SkipWithError("the data service did not start");
  return nullptr;
}

// Times the two batches in turn, each first every other iteration, checks
// both sums and prints the per-read figures and their ratio.
template <class Sum, class Plain, class Checked>
void CompareReads(benchmark::State& state, Sum expected, const Plain& plainBatch, const Checked& checkedBatch,
                  const char* wrong) {
  using Clock = std::chrono::steady_clock;
  Clock::duration plain{}, checked{};
  bool checkedFirst = false;
  for (auto _ : state) {
    Sum plainSum = 0, checkedSum = 0;
    const auto t0 = Clock::now();
    if (checkedFirst) checkedSum = checkedBatch();
    const auto t1 = Clock::now();
    plainSum = plainBatch();
    const auto t2 = Clock::now();
    if (!checkedFirst) checkedSum = checkedBatch();
    const auto t3 = Clock::now();
    plain += t2 - t1;
    checked += checkedFirst ? t1 - t0 : t3 - t2;
    checkedFirst = !checkedFirst;
    benchmark::DoNotOptimize(plainSum);
    benchmark::DoNotOptimize(checkedSum);
    if (plainSum != expected || checkedSum != expected) {
      state.SkipWithError(wrong);
      return;
    }
  }
  const double reads = static_cast<double>(state.iterations()) * kReads;
  const double plainNs = std::chrono::duration<double, std::nano>(plain).count() / reads;
  const double checkedNs = std::chrono::duration<double, std::nano>(checked).count() / reads;
  state.counters["plain_ns_per_read"] = plainNs;
  state.counters["checked_ns_per_read"] = checkedNs;
  state.counters["overhead_ns_per_read"] = checkedNs - plainNs;
  state.counters["ratio"] = plainNs > 0 ? checkedNs / plainNs : 0.0;
  state.counters["goal_overhead_ns"] = kGoalOverheadNs;
  state.SetItemsProcessed(state.iterations() * kReads * 2);
  state.SetLabel("goal: checked - plain < 5 ns a read");
}

void BM_CheckedWalletReadAgainstPlainRead(benchmark::State& state) {
  World* started = StartedWorld(state);
  if (!started) return;
  World& world = *started;
  VARNSaveLoadManager& facade = VARNSaveLoadManager::Instance();
  const auto& balances = world.balances;
  const double expected = (kReads / 2) * (static_cast<double>(balances[0].stored) + balances[1].stored);

  const auto plainBatch = [&] {
    double sum = 0;
    for (int i = 0; i < kReads; ++i) {
      const Balance& b = balances[i & 1];
      sum += facade.GetFloatFromCore(b.key, -1.0f);
    }
    return sum;
  };
  const auto checkedBatch = [&] {
    double sum = 0;
    for (int i = 0; i < kReads; ++i) {
      const Balance& b = balances[i & 1];
      sum += facade.GetFloatFromCore(b.key, -1.0f, b.range);
    }
    return sum;
  };

  CompareReads(state, expected, plainBatch, checkedBatch, "a read did not answer the stored balance");
}
BENCHMARK(BM_CheckedWalletReadAgainstPlainRead)->Unit(benchmark::kMillisecond);

void BM_CheckedCountReadAgainstPlainRead(benchmark::State& state) {
  World* started = StartedWorld(state);
  if (!started) return;
  World& world = *started;
  VARNSaveLoadManager& facade = VARNSaveLoadManager::Instance();
  const auto& counts = world.counts;
  int64_t perRound = 0;
  for (const Count& c : counts) perRound += c.stored;
  const int64_t expected = kReads / static_cast<int64_t>(counts.size()) * perRound;

  const auto plainBatch = [&] {
    int64_t sum = 0;
    for (int i = 0; i < kReads; ++i) {
      const Count& c = counts[static_cast<size_t>(i) % counts.size()];
      sum += facade.GetIntFromCore(c.key, -1);
    }
    return sum;
  };
  const auto checkedBatch = [&] {
    int64_t sum = 0;
    for (int i = 0; i < kReads; ++i) {
      const Count& c = counts[static_cast<size_t>(i) % counts.size()];
      sum += facade.GetIntFromCore(c.key, -1, c.range);
    }
    return sum;
  };

  CompareReads(state, expected, plainBatch, checkedBatch, "a read did not answer the stored count");
}
BENCHMARK(BM_CheckedCountReadAgainstPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
