// The more-games window and the testers' counters.
//
// [SECTION] the frame-rate counter's window
// Closing one frame-rate window, as the measuring routine does every half
// second and the provider registry's gate depends on: the rate into the
// ring of rates, the frame time into its ring, the 40-window average, the
// smallest rate of the ring, minimum and maximum. Goal: under 1 us and no
// allocation (both rings are fixed and overwritten in place). Checked: each
// window's rate is the frames over the seconds it was given, and the ring
// index moved on.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "sdk/testing/FPSCounter.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

// ---------------------------------------------------------------- [SECTION] the frame-rate counter's window

void BM_CloseFrameRateWindow(benchmark::State& state) {
  Engine::TestHost host{{.frameTime = 1.0f / 60}};
  Quenthal::Testing::RemoteParametersFake remote;
  remote.recordFetched = false;
  auto* counter = Engine::GameObject::Create(PM::FPSCounter::ObjectName)->AddComponent<PM::FPSCounter>();
  counter->Initialize(nullptr);
  // A few seconds in, so every ring slot has been written once.
  host.StepSeconds(25);
  int64_t wrong = 0;
  int frames = 30;
  const long long before = Bench::gAllocations.load();
  for (auto _ : state) {
    // What the per-frame counting leaves for the window: 30 or 31 frames
    // in half a second.
    counter->frames = frames;
    counter->timePassed = 0.5f;
    const int index = counter->fpsTableIndex;
    counter->CloseWindow();
    benchmark::DoNotOptimize(counter->averageFPS);
    if (std::fabs(counter->currentFps - static_cast<float>(frames) * 2) > 0.001f ||
        counter->fpsTableIndex != (index + 1) % PM::FPSCounter::measurePointsCount)
      ++wrong;
    frames = frames == 30 ? 31 : 30;
  }
  const long long allocations = Bench::gAllocations.load() - before;
  if (wrong > 0) state.SkipWithError("a window's rate or ring index came out wrong");
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel("goal: < 1 us, 0 allocs");
}
BENCHMARK(BM_CloseFrameRateWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
