// World position reads of leaves eight levels deep: a still hierarchy read
// every frame, and one whose roots move before each read.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace {

constexpr int kDepth = 8;
// Per leaf read, chains eight deep: a cached read, and one that recomputes
// the eight levels after its root moved.
constexpr double kGoalStillNs = 10;
constexpr double kGoalMovedNs = 400;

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

// Where a leaf of a chain whose root sits at `rootX` (and y, z 0) must be,
// worked out apart from the engine: the chain's offset, turn and scale
// matrices multiplied out in double precision.
Engine::Vector3 ExpectedLeaf(std::optional<double> rootX) {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  const double radians = 7.0 * std::numbers::pi / 180.0;
  const double cz = std::cos(radians), sz = std::sin(radians);
  for (int level = 0; level < kDepth; ++level) {
    double px = 1.0 + level, py = 0.5, pz = 0.1;
    if (level == 0 && rootX) px = *rootX, py = 0, pz = 0;
    const double la = cz * 1.01, lb = -sz * 0.99, lc = sz * 1.01, ld = cz * 0.99;
    tx += a * px + b * py;
    ty += c * px + d * py;
    tz += pz;
    const double na = a * la + b * lc, nb = a * lb + b * ld, nc = c * la + d * lc, nd = c * lb + d * ld;
    a = na, b = nb, c = nc, d = nd;
  }
  return {static_cast<float>(tx), static_cast<float>(ty), static_cast<float>(tz)};
}

// Fails the benchmark unless every read of the last pass is where the leaf must be.
void CheckReads(benchmark::State& state, const std::vector<Engine::Vector3>& reads, Engine::Vector3 expected) {
  for (const Engine::Vector3& p : reads) {
    if (std::abs(p.x - expected.x) > 1e-3f || std::abs(p.y - expected.y) > 1e-3f || std::abs(p.z - expected.z) > 1e-4f) {
      state.SkipWithError("a leaf is not where its chain puts it");
      return;
    }
  }
}

void BM_LeafReadsStill(benchmark::State& state) {
  Engine::TestHost host;
  std::vector<Engine::Transform*> roots;
  const auto leaves = BuildChains(static_cast<int>(state.range(0)), roots);
  std::vector<Engine::Vector3> reads(leaves.size());
  for (auto _ : state) {
    for (size_t i = 0; i < leaves.size(); ++i) reads[i] = leaves[i]->Position();
    benchmark::DoNotOptimize(reads.data());
    benchmark::ClobberMemory();
  }
  CheckReads(state, reads, ExpectedLeaf(std::nullopt));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
  state.counters["goal_ns"] = kGoalStillNs;
}
BENCHMARK(BM_LeafReadsStill)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LeafReadsAfterRootsMove(benchmark::State& state) {
  Engine::TestHost host;
  std::vector<Engine::Transform*> roots;
  const auto leaves = BuildChains(static_cast<int>(state.range(0)), roots);
  std::vector<Engine::Vector3> reads(leaves.size());
  float x = 0;
  for (auto _ : state) {
    x += 0.01f;
    for (Engine::Transform* root : roots) root->SetLocalPosition({x, 0, 0});
    for (size_t i = 0; i < leaves.size(); ++i) reads[i] = leaves[i]->Position();
    benchmark::DoNotOptimize(reads.data());
    benchmark::ClobberMemory();
  }
  CheckReads(state, reads, ExpectedLeaf(x));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
  state.counters["goal_ns"] = kGoalMovedNs;
}
BENCHMARK(BM_LeafReadsAfterRootsMove)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
