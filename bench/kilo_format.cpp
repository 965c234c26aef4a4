// The short number form over a million mixed values: whole numbers of both
// widths and floats, spread over every step from "#,0" to billions (goal:
// under 300 ns per value). Known answers at every step are checked first,
// and every timed pass must give the same texts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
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

// Known answers at every step of all three widths; empty when they hold.
std::string WrongAnswer() {
  using Quenthal::VARNExtensions;
  const std::pair<int32_t, const char*> ints[] = {
      {999, "999"}, {-12'345, "-12,345"}, {12'345, "12.35k"}, {123'456, "123.5k"}, {1'234'567, "1.23M"},
      {123'456'789, "123.5M"}};
  const std::pair<int64_t, const char*> longs[] = {{9'999, "9,999"}, {5'000'000'000, "5000M"}};
  const std::pair<float, const char*> floats[] = {
      {9'999.6f, "10,000"}, {12'340.0f, "12.34k"}, {1e9f, "1B"}, {1.5e11f, "150B"}, {-1234.56f, "-1234.6"}};
  for (auto [n, text] : ints)
    if (VARNExtensions::KiloFormat(n) != text) return std::to_string(n) + " is not " + text;
  for (auto [n, text] : longs)
    if (VARNExtensions::KiloFormat(n) != text) return std::to_string(n) + " is not " + text;
  for (auto [x, text] : floats)
    if (VARNExtensions::KiloFormat(x) != text) return std::to_string(x) + " is not " + text;
  return {};
}

// The length and the last character of every text, summed.
struct Checksum {
  uint64_t sum = 0;
  void Add(const std::string& text) { sum += text.size() * 131 + static_cast<unsigned char>(text.back()); }
};

Checksum FormatAll(const Mixed& mixed) {
  Checksum check;
  for (int32_t v : mixed.ints) check.Add(Quenthal::VARNExtensions::KiloFormat(v));
  for (int64_t v : mixed.longs) check.Add(Quenthal::VARNExtensions::KiloFormat(v));
  for (float v : mixed.floats) check.Add(Quenthal::VARNExtensions::KiloFormat(v));
  return check;
}

void BM_KiloFormatMixed(benchmark::State& state) {
  Engine::Device::SetCurrentCultureName("en-US");
  const Mixed mixed = MakeValues();
  if (const std::string wrong = WrongAnswer(); !wrong.empty()) state.SkipWithError(wrong.c_str());
  const uint64_t expected = FormatAll(mixed).sum;
  for (auto _ : state) {
    const Checksum check = FormatAll(mixed);
    if (check.sum != expected) {
      state.SkipWithError("the texts changed from one pass to the next");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kValues);
  state.counters["time_per_value"] = benchmark::Counter(static_cast<double>(state.iterations()) * kValues,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["goal_ns"] = 300;
  Engine::Device::SetCurrentCultureName(std::nullopt);
}
BENCHMARK(BM_KiloFormatMixed)->Unit(benchmark::kMillisecond);

}  // namespace
