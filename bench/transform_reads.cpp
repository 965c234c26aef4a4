// World position reads of leaves eight levels deep: a still hierarchy read
// every frame, and one whose roots move before each read.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

constexpr int kDepth = 8;

// `count` chains, each kDepth transforms deep, every level offset, turned and
// scaled a little so no level is an identity; returns the leaves.
std::vector<Engine::Transform*> BuildChains(int count, std::vector<Engine::Transform*>& roots) {
  std::vector<Engine::Transform*> leaves;
  for (int i = 0; i < count; ++i) {
    Engine::Transform* at = nullptr;
    for (int level = 0; level < kDepth; ++level) {
      at = Engine::GameObject::Create("level", at)->GetTransform();
      at->SetLocalPosition({1.0f + level, 0.5f, 0.1f});
      at->SetLocalEulerZ(7.0f);
      at->SetLocalScale({1.01f, 0.99f, 1.0f});
      if (level == 0) roots.push_back(at);
    }
    leaves.push_back(at);
  }
  return leaves;
}

void BM_LeafReadsStill(benchmark::State& state) {
  Engine::TestHost host;
  std::vector<Engine::Transform*> roots;
  const auto leaves = BuildChains(static_cast<int>(state.range(0)), roots);
  for (auto _ : state)
    for (Engine::Transform* leaf : leaves) benchmark::DoNotOptimize(leaf->Position());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}
BENCHMARK(BM_LeafReadsStill)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LeafReadsAfterRootsMove(benchmark::State& state) {
  Engine::TestHost host;
  std::vector<Engine::Transform*> roots;
  const auto leaves = BuildChains(static_cast<int>(state.range(0)), roots);
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    for (Engine::Transform* root : roots) root->SetLocalPosition({x, 0, 0});
    for (Engine::Transform* leaf : leaves) benchmark::DoNotOptimize(leaf->Position());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}
BENCHMARK(BM_LeafReadsAfterRootsMove)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
