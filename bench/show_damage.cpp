// One damage number shown over a fighter (goal: ShowDamage under 5 µs with
// the pool warm). The display is readied once; whenever all five numbers
// are up, the fight's frames run outside the timing until their fades end
// and free them, so every timed show takes a recycled number, plays its
// blood and spark and starts its tweens. Each show's result is checked.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/DamageIndicatorController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "game/content/DamageNumberTemplates.h"
#include "game/content/UIAtlases.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quenthal::DamageDisplayController;

constexpr double kGoalUs = 5;

void BM_ShowDamage(benchmark::State& state) {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 60;
  Engine::TestHost host(options);
  // The spark's frames come from its atlas, as in the game.
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterDamageNumberTemplates();
  auto* display = Engine::GameObject::Create("DamagesIndicator")->AddComponent<DamageDisplayController>();
  display->Init(nullptr);
  host.StepSeconds(0.6);

  Clock::duration shown{};
  long long shows = 0;
  float damage = 12500;
  for (auto _ : state) {
    if (display->numberOfCurrentlyShownDamages >= DamageDisplayController::PoolSize) host.StepSeconds(0.55);
    const auto t0 = Clock::now();
    const int slot = display->ShowDamage(damage, Engine::Color::white(), false, true, 1);
    const auto t1 = Clock::now();
    shown += t1 - t0;
    ++shows;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    if (slot < 0) {
      state.SkipWithError("a show found no free number with the pool recycled");
      break;
    }
    const Quenthal::DamageIndicatorController* number = display->Damages[static_cast<size_t>(slot)].Get();
    if (!number->GetGameObject()->ActiveSelf() ||
        number->DamageLabel->GetGameObject()->GetComponent<Engine::TextMesh>()->Text() != "12.5k") {
      state.SkipWithError("the shown number does not read 12.5k");
      break;
    }
  }
  state.counters["show_us"] =
      shows ? std::chrono::duration<double, std::micro>(shown).count() / static_cast<double>(shows) : 0.0;
  state.counters["goal_us"] = kGoalUs;
  Quenthal::UnregisterDamageNumberTemplates();
}
BENCHMARK(BM_ShowDamage)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
