// The item details screen's benchmarks, one section each.
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/inventory/ItemStat.h"

using Bench::gAllocations;

namespace {

// ---- [SECTION] A statistic row's counter step ---------------------------------------------
// One step of a row's upgrade count: the value in the row format and the
// green "+N" with its colour tags, rebuilt into the row's own builder. Goal:
// under 2 us and no allocation per step once warm. The texts of a plain, a
// kilo and a percentage row are checked before timing, and the text after.

struct KnownStep {
  float value;
  bool percentage;
  int32_t delta;
  const char* text;
};
constexpr KnownStep kKnownSteps[] = {
    {150, false, 3, "150<color=#26E231FF> +3</color>"},
    {15300, false, 12, "15.3k<color=#26E231FF> +12</color>"},
    {12.5f, true, 2, "12.5%<color=#26E231FF> +2%</color>"},
};

std::string WrongStep(Quenthal::ItemStat& row) {
  for (const KnownStep& k : kKnownSteps) {
    row.percentageValue = k.percentage;
    row.BuildCounterText(k.value, k.delta);
    if (row.valueTextBuilder != k.text) return "wrong text: " + row.valueTextBuilder;
  }
  return {};
}

void BM_ItemStatCounterStep(benchmark::State& state) {
  const bool percentage = state.range(0) != 0;
  Engine::TestHost host;
  Engine::GameObject* object = Engine::GameObject::Create("ItemStat");
  object->SetActive(false);  // the row alone: no screen, no labels
  auto* row = object->AddComponent<Quenthal::ItemStat>();
  if (const std::string wrong = WrongStep(*row); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  row->percentageValue = percentage;
  // A settle's steps: the value grows as the delta shrinks.
  const float base = percentage ? 12.5f : 1480;
  int32_t x = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    row->BuildCounterText(base + static_cast<float>(x), 40 - x);
    benchmark::DoNotOptimize(row->valueTextBuilder.data());
    x = x < 40 ? x + 1 : 0;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  row->percentageValue = false;
  row->BuildCounterText(150, 3);
  if (row->valueTextBuilder != kKnownSteps[0].text) state.SkipWithError("the text changed while timed");
  state.SetLabel(percentage ? "percentage row; goal: < 2 us, 0 allocs/op" : "plain row; goal: < 2 us, 0 allocs/op");
}
BENCHMARK(BM_ItemStatCounterStep)->Arg(0)->Arg(1);

}  // namespace
