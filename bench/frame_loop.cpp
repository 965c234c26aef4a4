// The frame loop's own cost: one frame with N behaviours that implement only
// Update, against a plain loop making the same update calls on the same
// objects in the same order. Both run in each iteration, so the printed ratio
// compares them under the same machine noise. Goal: ratio at most 1.5 at 1k,
// 10k and 100k behaviours, and ns_per_behaviour flat across the three.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

struct Counting : Engine::Behaviour {
  int updates = 0;
  // The plain loop's way in: a real virtual call, as the runtime makes. The
  // member pointer is read at run time so the compiler cannot inline the
  // known override, which the runtime's loop cannot do either.
  void Tick();
  void Update() override { ++updates; }
};

void (Counting::*volatile gUpdate)() = nullptr;

void Counting::Tick() { (this->*gUpdate)(); }

void BM_FrameLoopAgainstPlainLoop(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  gUpdate = &Counting::Update;
  Engine::TestHost host({.frameTime = 1.0f / 60.0f});
  const auto count = static_cast<int>(state.range(0));
  std::vector<Counting*> behaviours;
  behaviours.reserve(count);
  for (int i = 0; i < count; ++i) behaviours.push_back(Engine::GameObject::Create("object")->AddComponent<Counting>());
  host.Step(1);  // first frame runs the starts

  Clock::duration frames{}, plain{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    host.Step(1);
    const auto t1 = Clock::now();
    for (Counting* b : behaviours) b->Tick();
    const auto t2 = Clock::now();
    frames += t1 - t0;
    plain += t2 - t1;
  }
  benchmark::DoNotOptimize(behaviours.front()->updates);
  const double n = static_cast<double>(state.iterations());
  const double frameNs = std::chrono::duration<double, std::nano>(frames).count() / n;
  const double plainNs = std::chrono::duration<double, std::nano>(plain).count() / n;
  state.counters["frame_us"] = frameNs / 1000.0;
  state.counters["plain_us"] = plainNs / 1000.0;
  state.counters["ratio"] = plainNs > 0 ? frameNs / plainNs : 0.0;
  state.counters["ns_per_behaviour"] = frameNs / count;
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel("goal: ratio <= 1.5, ns_per_behaviour flat over 1k/10k/100k");
}
BENCHMARK(BM_FrameLoopAgainstPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The part of a frame that does not depend on the behaviours: time, the
// systems, routines, pending starts, destroys and the end-of-frame work, with
// nothing to do. It weighs most at small counts.
void BM_EmptyFrame(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60.0f});
  host.Step(1);
  for (auto _ : state) host.Step(1);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
