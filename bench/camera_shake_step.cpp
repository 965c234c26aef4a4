// One step of a fight camera shake: the tween phase with one shake running,
// whose update draws the jitter from the presentation stream and moves the
// camera's object from the last offset to the new one (goal: under 0.5 µs).
// The shake runs for far longer than the benchmark, so every step jitters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "combat/presentation/GamePlayCameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Quenthal;

constexpr double kGoalNs = 500;
constexpr float kStrength = 50;

void BM_CameraShakeStep(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  Engine::GameObject* view = Engine::GameObject::Create("FightCamera");
  view->GetTransform()->SetPosition({0, 150, -100});
  auto* cameras = view->AddComponent<GamePlayCameraManager>();
  host.Step();
  cameras->Shake(kStrength, 1e9f);
  // The shake's tween starts with this frame; from here on the tween phase
  // alone runs, each time with this frame's step.
  host.Step();
  Engine::TweenSystem& tweens = Engine::Tweens::System();

  float widest = 0;
  for (auto _ : state) {
    tweens.OnTweens();
    const Engine::Vector3 at = view->GetTransform()->Position();
    widest = std::max({widest, std::fabs(at.x), std::fabs(at.y - 150)});
    benchmark::DoNotOptimize(widest);
  }
  // The jitter keeps within a fifth of the strength, and the camera goes
  // back to where it stood once the shake is gone.
  Engine::Tweens::Kill(cameras);
  const Engine::Vector3 end = view->GetTransform()->Position();
  if (widest > kStrength / 5 + 1e-3f || widest == 0)
    state.SkipWithError("the jitter left its reach or never moved the camera");
  else if (std::fabs(end.x) > 1e-3f || std::fabs(end.y - 150) > 1e-3f || end.z != -100)
    state.SkipWithError("the camera did not come back to where it stood");
  state.counters["goal_ns"] = kGoalNs;
}
BENCHMARK(BM_CameraShakeStep);

}  // namespace
