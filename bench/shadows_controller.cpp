// Scroll shadows per frame. Goal: under 1 us a frame while the list rests or
// scrolls between its limits (the shadows keep their tint). Scrolling over
// the last fade length before a limit retints, and so rebuilds, the four
// shadow sprites every frame; that case is measured for comparison and has
// no goal of its own.
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/widgets/ShadowsController.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScrollArea.h"

using Bench::gAllocations;

namespace {

struct List {
  Engine::TestHost host;
  Engine::GameObject* content = Engine::GameObject::Create("Content");
  Quenthal::ShadowsController* shadows = nullptr;

  List() {
    auto atlas = std::make_shared<Engine::SpriteCollection>("UI");
    atlas->Add(Engine::SpriteDefinition::Centered("shadow", 400, 40));
    Engine::GameObject* list = Engine::GameObject::Create("List");
    list->AddComponent<Engine::UIScrollArea>();
    shadows = list->AddComponent<Quenthal::ShadowsController>();
    shadows->container = content->GetTransform();
    auto make = [&]<class S>(S*) {
      auto* sprite = Engine::GameObject::Create("Shadow")->AddComponent<S>();
      sprite->SetSprite(atlas, "shadow");
      return sprite;
    };
    shadows->topSprite = make(static_cast<Engine::Sprite*>(nullptr));
    shadows->bottomSprite = make(static_cast<Engine::Sprite*>(nullptr));
    shadows->topSlicedSprite = make(static_cast<Engine::SlicedSprite*>(nullptr));
    shadows->bottomSlicedSprite = make(static_cast<Engine::SlicedSprite*>(nullptr));
    shadows->topBorderlineValue = 0;
    shadows->bottomBorderlineValue = 2000;
  }
};

template <class Position>
void Measure(benchmark::State& state, Position&& at) {
  List list;
  long long frame = 0;
  list.content->GetTransform()->SetLocalPosition({0, at(frame++), 0});
  list.shadows->UpdateShadows();
  const long long before = gAllocations.load();
  for (auto _ : state) {
    list.content->GetTransform()->SetLocalPosition({0, at(frame++), 0});
    list.shadows->UpdateShadows();
  }
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_ShadowsAtRest(benchmark::State& state) {
  Measure(state, [](long long) { return 800.0f; });
  state.SetLabel("goal: < 1 us");
}
BENCHMARK(BM_ShadowsAtRest);

void BM_ShadowsScrollingBetweenTheLimits(benchmark::State& state) {
  Measure(state, [](long long frame) { return 100.0f + static_cast<float>(frame % 1800); });
  state.SetLabel("goal: < 1 us");
}
BENCHMARK(BM_ShadowsScrollingBetweenTheLimits);

void BM_ShadowsScrollingThroughTheFade(benchmark::State& state) {
  Measure(state, [](long long frame) { return static_cast<float>(frame % 50); });
}
BENCHMARK(BM_ShadowsScrollingThroughTheFade);

}  // namespace
