// The frame loop's own cost: one frame with 10,000 behaviours whose updates
// do nothing. Goal: under 1 ms per frame.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

struct Empty : Engine::Behaviour {
  void Update() override {}
};

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60.0f});
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) Engine::GameObject::Create("object")->AddComponent<Empty>();
  host.Step(1);  // first frame runs the starts
  for (auto _ : state) host.Step(1);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
