// The save facade's "FromCore" pair, SetIntFromCore then GetIntFromCore, on a
// default cloud container of 1,000 int properties of the real data service,
// against the plain SetInt then GetInt pair of the preference store. Both
// run in each iteration over the same 1,000 keys, so the printed ratio
// compares them under the same machine noise. Goal: a ratio of at most 1.3
// (printed in the label).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "bench/DataCoreWorld.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/device/PlayerPrefs.h"

namespace {

using Orvandel::Core;

constexpr int kProperties = 1000;
constexpr int kBatch = 100;

// One engine and one started core for the whole program, its default cloud
// container filled with kProperties ints.
struct World {
  Bench::DataCoreWorld core{Bench::CloudContainerOptions("save")};
  std::vector<std::string> keys;

  World() {
    for (int i = 0; i < kProperties; ++i) {
      keys.push_back("progress.value" + std::to_string(i));
      Core::Data()->GetProperty<int32_t>(keys.back(), i, "Cloud");
    }
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_FromCorePairAgainstPlainPair(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  World& world = TheWorld();
  if (!Core::Data() || !Core::Data()->IsInitialized()) {
    state.SkipWithError("the data service did not start");
    return;
  }
  auto& facade = Quenthal::VARNSaveLoadManager::Instance();
  const std::vector<std::string>& keys = world.keys;
  std::vector<std::string> plainKeys;
  for (const auto& key : keys) plainKeys.push_back("plain." + key);

  Clock::duration fromCore{}, plain{};
  int64_t sink = 0;
  size_t next = 0;
  int32_t value = 0;
  for (auto _ : state) {
    const size_t first = next;
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      const std::string& key = keys[(first + i) % keys.size()];
      facade.SetIntFromCore(key, ++value);
      sink += facade.GetIntFromCore(key, 0);
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      const std::string& key = plainKeys[(first + i) % plainKeys.size()];
      Engine::PlayerPrefs::SetInt(key, ++value);
      sink += Engine::PlayerPrefs::GetInt(key, 0);
    }
    const auto t2 = Clock::now();
    fromCore += t1 - t0;
    plain += t2 - t1;
    next = (first + kBatch) % keys.size();
  }
  benchmark::DoNotOptimize(sink);
  if (facade.GetIntFromCore(keys.front(), -1) < 0) state.SkipWithError("the container was not used");
  const double pairs = static_cast<double>(state.iterations()) * kBatch;
  const double fromCoreNs = std::chrono::duration<double, std::nano>(fromCore).count() / pairs;
  const double plainNs = std::chrono::duration<double, std::nano>(plain).count() / pairs;
  state.counters["fromcore_ns_per_pair"] = fromCoreNs;
  state.counters["plain_ns_per_pair"] = plainNs;
  state.counters["ratio"] = plainNs > 0 ? fromCoreNs / plainNs : 0.0;
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.SetLabel("goal: ratio <= 1.3");
}
BENCHMARK(BM_FromCorePairAgainstPlainPair)->Unit(benchmark::kMicrosecond);

}  // namespace
