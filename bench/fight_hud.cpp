// The fight HUD's three calls a fight makes most (goal: each under 2 µs):
// an animated health-bar update with the container's punch, one more hit on
// the combo counter, and an effect registered with the HUD. Each runs on the
// HUD the fight scene's builder makes; whatever piles up between frames (the
// bars' tweens, the counter's next-frame waits, the registry) is cleared
// outside the timing, so every timed call finds the HUD as a fight does.
// Each call's result is checked.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"
#include "combat/presentation/ComboCounterController.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/FightHudContent.h"
#include "game/content/UIAtlases.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace Quenthal;

constexpr double kGoalUs = 2;
// Calls between two clean-ups outside the timing.
constexpr int kBatch = 64;

// Run-wide state is reset before the host comes and after it goes.
struct RunWideReset {
  RunWideReset() { Engine::RunWideState::Reset(); }
  ~RunWideReset() { Engine::RunWideState::Reset(); }
};

struct HudWorld : RunWideReset {
  HudWorld() : host(Options()) {
    RegisterUIAtlases();
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    {
      Engine::Runtime::BuildScope scope(host.GetRuntime());
      hud = BuildFightHud("HUDPlayer", root->GetTransform(), true, 0);
    }
    host.Step();
  }
  static Engine::TestHostOptions Options() {
    Engine::TestHostOptions options;
    options.frameTime = 1.0f / 60;
    return options;
  }

  Engine::TestHost host;
  HUDController* hud = nullptr;
};

void Report(benchmark::State& state, Clock::duration spent, long long calls) {
  state.counters["call_us"] =
      calls ? std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(calls) : 0.0;
  state.counters["goal_us"] = kGoalUs;
}

void BM_UpdateHPBar(benchmark::State& state) {
  HudWorld world;
  HUDController& hud = *world.hud;
  Clock::duration spent{};
  long long calls = 0;
  int called = 0;
  float health = 1;
  for (auto _ : state) {
    // A fight steps its tweens every frame, which frees the ended ones.
    if (calls % kBatch == 0) {
      hud.StopHPBarAnimation();
      world.host.Step();
    }
    health = health < 0.05f ? 1.0f : health - 0.01f;
    const auto t0 = Clock::now();
    hud.UpdateHPBar(health, false, true, [&called] { ++called; });
    const auto t1 = Clock::now();
    spent += t1 - t0;
    ++calls;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  // The last update lands where it was sent, and its callback, the latest,
  // is called at the trailing end of every update since the last stop.
  const int sinceStop = calls > 0 ? static_cast<int>((calls - 1) % kBatch) + 1 : 0;
  called = 0;
  world.host.StepSeconds(0.75);
  const auto landed = [&](const Engine::UIProgressBar& bar) { return std::abs(bar.Value() - (1 - health)) < 1e-5f; };
  if (!landed(*hud.HPProgressBar) || !landed(*hud.HPBackgroundProgressBar) || called != sinceStop)
    state.SkipWithError("the last update did not land on both bars with its callbacks");
  Report(state, spent, calls);
}
BENCHMARK(BM_UpdateHPBar)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IncreaseCombo(benchmark::State& state) {
  HudWorld world;
  ComboCounterController& combo = *world.hud->ComboCounter;
  Clock::duration spent{};
  long long calls = 0;
  for (auto _ : state) {
    if (calls % kBatch == 0) world.host.Step();
    const auto t0 = Clock::now();
    combo.IncreaseCombo();
    const auto t1 = Clock::now();
    spent += t1 - t0;
    ++calls;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  world.host.Step();
  const std::string shown = combo.ComboLabel->TextMesh()->Text();
  if (combo.comboCounter != calls || (calls > 1 && shown != "x" + std::to_string(calls)) ||
      (calls > 1 && !combo.Container->ActiveSelf()))
    state.SkipWithError("the counter does not show every hit");
  Report(state, spent, calls);
}
BENCHMARK(BM_IncreaseCombo)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AddEffect(benchmark::State& state) {
  HudWorld world;
  HUDController& hud = *world.hud;
  std::vector<EffectBase*> effects;
  for (int i = 0; i < kBatch; ++i) {
    auto* effect = Engine::GameObject::Create("Effect")->AddComponent<EffectBase>();
    effect->Effect = i % 2 ? EnumEffect::Stun : EnumEffect::Bleeding;
    effect->EffectType = EnumEffectType::Negative;
    effects.push_back(effect);
  }
  Clock::duration spent{};
  long long calls = 0;
  bool right = true;
  for (auto _ : state) {
    const size_t slot = static_cast<size_t>(calls % kBatch);
    if (slot == 0) hud.Clear();
    EffectBase* effect = effects[slot];
    effect->GetTransform()->SetLocalPosition({1, 2, 3});
    const auto t0 = Clock::now();
    hud.AddEffect(effect);
    const auto t1 = Clock::now();
    spent += t1 - t0;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    right = right && effect->ID == calls && hud.EffectsList.size() == slot + 1 &&
            hud.EffectsTypes.back() == effect->Effect &&
            effect->GetTransform()->LocalPosition() == Engine::Vector3::zero();
    ++calls;
  }
  if (!right || !hud.Contains(EnumEffect::Bleeding))
    state.SkipWithError("an effect was not registered with its id, kind and place");
  Report(state, spent, calls);
}
BENCHMARK(BM_AddEffect)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
