// Sprite effects per frame. Goals: a RadialSprite whose visible amount
// changes every frame costs under 2 us and allocates nothing, within twice
// the cost of RadialFillSprite::SetFillAmount; a shine refresh (and the
// rebuild after the sprite changes frame) costs under 5 us, as does the
// grey-out refresh of a nine-sliced sprite.
//
// Every allocation in this program is counted (the global operator new is
// replaced in CountingAllocator.h), so "allocs/op" is exact.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/widgets/RadialSprite.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"

using Bench::gAllocations;

namespace {

std::shared_ptr<Engine::SpriteCollection> Atlas() {
  auto atlas = std::make_shared<Engine::SpriteCollection>("Icons");
  atlas->Add(Engine::SpriteDefinition::Centered("clock", 64, 64));
  atlas->Add(Engine::SpriteDefinition::Centered("card", 96, 96));
  atlas->Add(Engine::SpriteDefinition::Centered("bar", 40, 20));
  return atlas;
}

// Sweeps the amount over the whole turn, so every eighth's clipping runs.
float AmountAt(long long frame) { return static_cast<float>(frame % 1000) / 999.0f; }

template <class Report>
void Measure(benchmark::State& state, Report&& step) {
  long long frame = 0;
  step(frame++);  // the first change may size what later ones reuse
  const long long before = gAllocations.load();
  for (auto _ : state) step(frame++);
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_RadialSpriteVisibleAmount(benchmark::State& state) {
  Engine::TestHost host;
  auto* sprite = Engine::GameObject::Create("Clock")->AddComponent<Quenthal::RadialSprite>();
  sprite->SetSprite(Atlas(), "clock");
  Measure(state, [&](long long frame) { sprite->SetVisibleAmount(AmountAt(frame)); });
  state.SetLabel("goal: < 2 us, 0 allocs/op, < 2x BM_RadialFillSpriteSetFillAmount");
}
BENCHMARK(BM_RadialSpriteVisibleAmount);

void BM_RadialFillSpriteSetFillAmount(benchmark::State& state) {
  Engine::TestHost host;
  auto* sprite = Engine::GameObject::Create("Clock")->AddComponent<Engine::RadialFillSprite>();
  sprite->SetSprite(Atlas(), "clock");
  Measure(state, [&](long long frame) { sprite->SetFillAmount(AmountAt(frame)); });
}
BENCHMARK(BM_RadialFillSpriteSetFillAmount);

void BM_BlinkRefresh(benchmark::State& state) {
  Engine::TestHost host;
  auto* sprite = Engine::GameObject::Create("Card")->AddComponent<Engine::Sprite>();
  sprite->SetSprite(Atlas(), "card");
  auto* blink = sprite->GetGameObject()->AddComponent<Quenthal::SpriteBlink>();
  Measure(state, [&](long long frame) {
    blink->blinkDirection = static_cast<float>(frame % 360);
    blink->Refresh();
  });
  Quenthal::SpriteBlink::ClearMaterials();
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_BlinkRefresh);

// The sprite changes frame under a running shine: the sprite rebuilds, and
// the shine rebuilds it once more and copies the new mesh.
void BM_BlinkFollowsAFrameChange(benchmark::State& state) {
  Engine::TestHost host;
  auto* sprite = Engine::GameObject::Create("Card")->AddComponent<Engine::Sprite>();
  sprite->SetSprite(Atlas(), "card");
  sprite->GetGameObject()->AddComponent<Quenthal::SpriteBlink>();
  Measure(state, [&](long long frame) { sprite->SetSprite(frame % 2 ? "card" : "clock"); });
  Quenthal::SpriteBlink::ClearMaterials();
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_BlinkFollowsAFrameChange);

void BM_GrayscaleRefreshOfASlicedSprite(benchmark::State& state) {
  Engine::TestHost host;
  auto* bar = Engine::GameObject::Create("Bar")->AddComponent<Engine::SlicedSprite>();
  bar->SetSprite(Atlas(), "bar");
  bar->borderLeft = bar->borderRight = bar->borderTop = bar->borderBottom = 6;
  bar->SetDimensions({300, 40});
  auto* grey = bar->GetGameObject()->AddComponent<Quenthal::SpriteGrayscale>();
  Measure(state, [&](long long frame) { grey->SetGrayscaleAmount(frame % 2 ? 1.0f : 0.5f); });
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_GrayscaleRefreshOfASlicedSprite);

}  // namespace
