// One footprint placed on the floor (goal: under 1 µs with the pool warm):
// taken from the fight scene's pool, made opaque, started fading and put at
// a foot's place, as a running fighter's step does. Whenever all fifteen
// are on the floor, frames run outside the timing until their fades end and
// free them, so every timed step takes an idle footprint and the pool never
// grows. Each step's result is checked.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/widgets/behaviours/OperationFade.h"
#include "combat/presentation/FootStepsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/FightSceneContent.h"
#include "game/content/UIAtlases.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quenthal::FootStepsManager;
using Quenthal::Operation_Sprite_RemoveWithAlpha;

constexpr double kGoalUs = 1;

void BM_FootStepPlace(benchmark::State& state) {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 60;
  Engine::TestHost host(options);
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterFightSceneTemplates();
  Engine::GameObject* object = Engine::GameObject::Create("FootStepsManager");
  auto* prints = object->AddComponent<FootStepsManager>();
  prints->FootsContainer = object;
  host.Step();
  const size_t poolSize = prints->Pool.size();

  Clock::duration placed{};
  long long steps = 0;
  size_t inUse = 0;
  float x = -500;
  for (auto _ : state) {
    if (inUse == poolSize) {
      host.StepSeconds(prints->MaxTimeToHideItem + 0.05f);
      inUse = 0;
    }
    const auto t0 = Clock::now();
    Operation_Sprite_RemoveWithAlpha* print = prints->GetFootStep();
    if (print) {
      Engine::Transform* t = print->GetTransform();
      t->SetPosition({x, -66, 10});
      t->SetEulerZ(2);
    }
    const auto t1 = Clock::now();
    placed += t1 - t0;
    ++steps;
    ++inUse;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    if (!print || !print->GetGameObject()->ActiveSelf() || print->TargetSprite->Alpha() != 1 ||
        print->GetTransform()->Position().x != x) {
      state.SkipWithError("the footprint was not handed out opaque and placed");
      break;
    }
    if (prints->Pool.size() != poolSize) {
      state.SkipWithError("the pool grew while footprints were idle");
      break;
    }
    x = x > 500 ? -500 : x + 7;
  }
  state.counters["place_us"] =
      steps ? std::chrono::duration<double, std::micro>(placed).count() / static_cast<double>(steps) : 0.0;
  state.counters["goal_us"] = kGoalUs;
  Engine::Templates::Unregister(FootStepsManager::FootStepTemplatePath);
}
BENCHMARK(BM_FootStepPlace)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
