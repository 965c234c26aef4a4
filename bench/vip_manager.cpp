// The VIP manager as the game leans on it: a benefit read through the
// rewards' VIP source, which chest, drop and shop formulas make many times a
// screen (goal: under 50 ns, no allocation), and an addition of points over
// a 20-level table with its save to the in-memory preference store of a
// started core (goal: under 20 us).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "bench/CountingAllocator.h"
#include "bench/DataCoreWorld.h"
#include "config/CurrentSource.h"
#include "engine/json/JsonReader.h"
#include "screens/engagement/vip/VipManager.h"

namespace {

using Quenthal::BonusType;
using Quenthal::VipManager;

constexpr int kLevels = 20;

// Level n at n x 100 points, each of the 21 kinds worth n + kind.
std::string TwentyLevels() {
  std::string text = R"({"jsonRevision":1,"vipLevels":[)";
  for (int n = 0; n < kLevels; ++n) {
    text += (n ? "," : "") + std::string(R"({"pointsNeeded":)") + std::to_string(n * 100) + R"(,"bonuses":{)";
    for (int k = 0; k < Quenthal::kBonusTypeCount; ++k)
      text += (k ? "," : "") + std::string("\"") + Quenthal::kBonusTypeNames[k] + "\":" + std::to_string(n + k);
    text += "}}";
  }
  return text + R"(],"vipPointCurrency":{"forVideo":5},"vipDailyReward":[10]})";
}

struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("vip")};
  VipManager* vip = nullptr;

  World() {
    vip = VipManager::Instance();
    Engine::JsonReadResult document = Engine::JsonReader::Parse(TwentyLevels());
    vip->SetRemoteData(document.value);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_VipBonusRead(benchmark::State& state) {
  World& world = TheWorld();
  world.vip->SetVipPoints(1250);
  world.vip->SetCurrentVipLevel(true);
  const auto* source = Quenthal::CurrentSource<Quenthal::GMCalculator::IVipBonuses>::Get();
  if (!source) {
    state.SkipWithError("the VIP manager is no one's VIP source");
    return;
  }
  int kind = 0;
  float sum = 0;
  const long long allocations = Bench::gAllocations.load();
  for (auto _ : state) {
    sum += source->VipBonus(static_cast<BonusType>(kind)).value_or(0);
    kind = (kind + 1) % Quenthal::kBonusTypeCount;
  }
  benchmark::DoNotOptimize(sum);
  const long long allocated = Bench::gAllocations.load() - allocations;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
  // Level 12: kind k is worth 12 + k.
  if (source->VipBonus(BonusType::AdditionalGoldPurchase).value_or(-1) != 12 + 14)
    state.SkipWithError("the read is not the current level's benefit");
  if (allocated != 0) state.SkipWithError("a benefit read allocates");
  state.SetLabel("goal: < 50 ns, 0 allocs");
}
BENCHMARK(BM_VipBonusRead);

void BM_AddVipPoints(benchmark::State& state) {
  World& world = TheWorld();
  world.vip->SetVipPoints(0);
  world.vip->SetCurrentVipLevel(true);
  int64_t added = 0;
  for (auto _ : state) {
    // Each addition of 7 crosses a level every 15 or so: both paths are timed.
    world.vip->AddVipPoints(7);
    added += 7;
    if (world.vip->vipPoints() >= kLevels * 100 + 500) {
      state.PauseTiming();
      world.vip->SetVipPoints(0);
      world.vip->SetCurrentVipLevel(true);
      added = 0;
      state.ResumeTiming();
    }
  }
  if (world.vip->vipPoints() != added) state.SkipWithError("the points were not all kept");
  const int32_t expectedLevel = static_cast<int32_t>(std::min<int64_t>(added / 100, kLevels - 1));
  if (world.vip->currentVipLevel != expectedLevel) state.SkipWithError("the level does not follow the points");
  state.SetLabel("goal: < 20 us");
}
BENCHMARK(BM_AddVipPoints);

}  // namespace
