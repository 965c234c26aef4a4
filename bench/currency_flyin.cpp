// Starting one currency fly-in batch (goal: under 50 µs, creating no engine
// object). A start only schedules its wait; the label and the ten flights
// come in the frames after it, the first when the wait ends and each further
// one in the next tween update. So each timed batch is a coin batch from a
// chest into the gold counter with no delay, timed from the start until its
// tenth icon is shown: the start, the frames that end the wait and build the
// chain, and the tween updates of the flights built so far. The frames in
// which the icons land run outside the timing, until the completion arrives.
// Each batch is checked: ten icons shown when the timing stops, one
// completion, every icon hidden again, and the count of engine objects
// unchanged from before the first start. The frames counter says how many
// engine frames each timing spans and idle_frame_us what one of them costs
// with nothing flying: eleven such frames are a good part of start_us but
// none of the fly-in's doing, so the goal is read on own_us, the time that a
// start adds to those frames (start_us less frames times idle_frame_us).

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
constexpr int kIcons = 10;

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
  Quenthal::RegisterCurrencyFlyInTemplates();
  Engine::GameObject* bar = Engine::GameObject::Create("TopHUD");
  CurrencyAnimationManager* manager = Quenthal::BuildCurrencyAnimationManager(*bar->GetTransform());
  Engine::Transform* counter = Engine::GameObject::Create("Gold", bar->GetTransform())->GetTransform();
  counter->SetPosition({380, 320, 0});
  manager->transformCoinTo = counter;
  Engine::Transform* chest = Engine::GameObject::Create("Chest")->GetTransform();
  chest->SetPosition({-200, -150, 0});
  host.Step();
  const size_t objects = host.GetRuntime().GameObjectCount();
  // Every batch starts on a pool at rest, so its icons are the pool's first
  // ten and the tenth is shown last.
  const Engine::GameObject* tenth =
      manager->State(CurrencyAnimationManager::Kind::Coin).objects[kIcons - 1].Get();

  Clock::duration started{};
  long long starts = 0;
  long long framesTimed = 0;
  for (auto _ : state) {
    int completions = 0;
    const auto t0 = Clock::now();
    manager->StartCoinAnimation(chest, 25000, 0, [&completions] { ++completions; });
    int frames = 0;
    while (!tenth->ActiveSelf() && frames < 3 * kIcons) {
      host.Step();
      ++frames;
    }
    const auto t1 = Clock::now();
    started += t1 - t0;
    ++starts;
    framesTimed += frames;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());

    const int shown = ShownIcons(*manager);
    for (int frame = 0; frame < 150 && completions == 0; ++frame) host.Step();
    if (shown != kIcons || completions != 1 || ShownIcons(*manager) != 0) {
      state.SkipWithError("a batch did not fly its ten icons and answer once");
      break;
    }
    if (host.GetRuntime().GameObjectCount() != objects) {
      state.SkipWithError("a batch created or destroyed engine objects");
      break;
    }
    // Past the bursts' container timer, so no batch's frames carry another's.
    host.StepSeconds(1.5);
  }

  // The same frames with nothing flying.
  constexpr int kIdleFrames = 1000;
  const auto i0 = Clock::now();
  host.Step(kIdleFrames);
  const double idleUs = std::chrono::duration<double, std::micro>(Clock::now() - i0).count() / kIdleFrames;

  const double perStart = starts ? static_cast<double>(starts) : 1.0;
  state.counters["start_us"] = std::chrono::duration<double, std::micro>(started).count() / perStart;
  state.counters["frames"] = static_cast<double>(framesTimed) / perStart;
  state.counters["idle_frame_us"] = idleUs;
  state.counters["own_us"] = state.counters["start_us"] - state.counters["frames"] * idleUs;
  state.counters["goal_us"] = kGoalUs;
  Engine::Object::Destroy(bar);
  Engine::Object::Destroy(chest->GetGameObject());
  Quenthal::UnregisterCurrencyFlyInTemplates();
}
BENCHMARK(BM_StartCurrencyFlyIn)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
