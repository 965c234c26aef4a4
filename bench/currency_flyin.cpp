// Starting one currency fly-in batch (goal: under 50 µs, creating no engine
// object). The manager and its pools are made once; each timed start is a
// coin batch from a chest into the gold counter, and the frames that fly it
// run outside the timing until its completion arrives. Each batch is checked:
// one completion, ten icons shown, every icon hidden again, and the count of
// engine objects unchanged from before the first start.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/UIAtlases.h"
#include "screens/hub/CurrencyAnimationManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quenthal::CurrencyAnimationManager;

constexpr double kGoalUs = 50;

int ShownIcons(const CurrencyAnimationManager& manager) {
  int shown = 0;
  for (const auto& icon : manager.State(CurrencyAnimationManager::Kind::Coin).objects)
    if (icon->ActiveSelf()) ++shown;
  return shown;
}

void BM_StartCurrencyFlyIn(benchmark::State& state) {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 30;
  Engine::TestHost host(options);
  Quenthal::RegisterUIAtlases();
  Engine::GameObject* bar = Engine::GameObject::Create("TopHUD");
  CurrencyAnimationManager* manager = Quenthal::BuildCurrencyAnimationManager(*bar->GetTransform());
  Engine::Transform* counter = Engine::GameObject::Create("Gold", bar->GetTransform())->GetTransform();
  counter->SetPosition({380, 320, 0});
  manager->transformCoinTo = counter;
  Engine::Transform* chest = Engine::GameObject::Create("Chest")->GetTransform();
  chest->SetPosition({-200, -150, 0});
  host.Step();
  const size_t objects = host.GetRuntime().GameObjectCount();

  Clock::duration started{};
  long long starts = 0;
  for (auto _ : state) {
    int completions = 0;
    const auto t0 = Clock::now();
    manager->StartCoinAnimation(chest, 25000, 0, [&completions] { ++completions; });
    const auto t1 = Clock::now();
    started += t1 - t0;
    ++starts;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());

    int mostShown = 0;
    for (int frame = 0; frame < 150 && completions == 0; ++frame) {
      host.Step();
      const int shown = ShownIcons(*manager);
      if (shown > mostShown) mostShown = shown;
    }
    if (completions != 1 || mostShown != 10 || ShownIcons(*manager) != 0) {
      state.SkipWithError("a batch did not fly its ten icons and answer once");
      break;
    }
    if (host.GetRuntime().GameObjectCount() != objects) {
      state.SkipWithError("a batch created or destroyed engine objects");
      break;
    }
  }
  state.counters["start_us"] =
      starts ? std::chrono::duration<double, std::micro>(started).count() / static_cast<double>(starts) : 0.0;
  state.counters["goal_us"] = kGoalUs;
  Engine::Object::Destroy(bar);
  Engine::Object::Destroy(chest->GetGameObject());
  Quenthal::UnregisterCurrencyFlyInTemplates();
}
BENCHMARK(BM_StartCurrencyFlyIn)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
