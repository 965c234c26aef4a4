// The short number form over a million mixed values: whole numbers of both
// widths and floats, spread over every step from "#,0" to billions (goal:
// under 300 ns per value).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "balance/utils/VARNExtensions.h"
#include "engine/device/Device.h"
#include "engine/random/RandomStream.h"

namespace {

constexpr int kValues = 1'000'000;

struct Mixed {
  std::vector<int32_t> ints;
  std::vector<int64_t> longs;
  std::vector<float> floats;
};

// Magnitudes spread evenly over the decades, so each step gets its share.
Mixed MakeValues() {
  Engine::RandomStream random(20);
  Mixed mixed;
  for (int i = 0; i < kValues; ++i) {
    const int decade = random.Range(0, 12);
    double magnitude = 1;
    for (int d = 0; d < decade; ++d) magnitude *= 10;
    const double value = magnitude * (1 + 9 * static_cast<double>(random.Value()));
    switch (i % 3) {
      case 0: mixed.ints.push_back(static_cast<int32_t>(value > 2e9 ? value / 1e3 : value)); break;
      case 1: mixed.longs.push_back(static_cast<int64_t>(value)); break;
      default: mixed.floats.push_back(static_cast<float>(i % 7 == 0 ? -value / 1e6 : value)); break;
    }
  }
  return mixed;
}

void BM_KiloFormatMixed(benchmark::State& state) {
  Engine::Device::SetCurrentCultureName("en-US");
  const Mixed mixed = MakeValues();
  for (auto _ : state) {
    for (int32_t v : mixed.ints) benchmark::DoNotOptimize(Quenthal::VARNExtensions::KiloFormat(v));
    for (int64_t v : mixed.longs) benchmark::DoNotOptimize(Quenthal::VARNExtensions::KiloFormat(v));
    for (float v : mixed.floats) benchmark::DoNotOptimize(Quenthal::VARNExtensions::KiloFormat(v));
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.counters["time_per_value"] = benchmark::Counter(static_cast<double>(state.iterations()) * kValues,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Device::SetCurrentCultureName(std::nullopt);
}
BENCHMARK(BM_KiloFormatMixed)->Unit(benchmark::kMillisecond);

}  // namespace
