// The difficulty factor as every opponent's MaxHP and Damage read it, after
// its first read of the run has loaded the stored percentage (goal: under
// 0.1 µs a read). Checked: after three wins on the next level each read
// gives 6 % as 0.06.

#include <benchmark/benchmark.h>

#include "combat/match/DDAManager.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalNs = 100;

void BM_DDAModificatorRead(benchmark::State& state) {
  Engine::RunWideState::Reset();
  Engine::TestHost host;
  DDAManager::GetCurrentModificator();
  for (int win = 0; win < 3; ++win) DDAManager::NotifyGameResult(true);
  bool right = true;
  for (auto _ : state) {
    const float factor = DDAManager::GetCurrentModificator();
    right = right && factor == 0.06f;
    benchmark::DoNotOptimize(factor);
  }
  Engine::RunWideState::Reset();
  if (!right) state.SkipWithError("a read did not give the 6 % of three wins as 0.06");
  state.counters["goal_ns"] = kGoalNs;
}
BENCHMARK(BM_DDAModificatorRead);

}  // namespace
