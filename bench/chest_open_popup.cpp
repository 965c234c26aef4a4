// The chest opening's icon layout (GetEndPositionsForIcons) for 20 icons,
// as every reveal step recomputes it; goal: under 2 us and no allocation.
// Every heap allocation of the program is counted, and a layout that
// allocates once it has held 20 positions, or lays them out wrongly,
// fails the run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/chests/ChestOpenPopupController.h"

namespace {

using Quenthal::ChestOpenPopupController;

void BM_GetEndPositionsForIcons20(benchmark::State& state) {
  Engine::TestHost host;
  auto* chest = Engine::GameObject::Create("ChestOpen")->AddComponent<ChestOpenPopupController>();
  chest->scalePercentageIcon = 1;
  chest->GetEndPositionsForIcons(20);
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    chest->GetEndPositionsForIcons(20);
    benchmark::DoNotOptimize(chest->allPositions.data());
    benchmark::ClobberMemory();
  }
  const long long allocated = Bench::gAllocations.load() - before;
  // Four in the upper row, sixteen centred in the lower one.
  const auto& p = chest->allPositions;
  const bool laidOut = p.size() == 20 && p[0].y > p[4].y && std::fabs(p[4].x + p[19].x) < 1e-3f &&
                       std::fabs(p[0].x + p[3].x) < 1e-3f;
  if (allocated != 0) state.SkipWithError("the layout allocated");
  if (!laidOut) state.SkipWithError("the layout is wrong");
  state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(BM_GetEndPositionsForIcons20);

}  // namespace
