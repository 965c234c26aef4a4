// One frame of the tween system with 5,000 running tweens (goal: under
// 0.5 ms per frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 5000;

Engine::TestHostOptions Options() {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 60;
  return options;
}

void BM_FloatTweens(benchmark::State& state) {
  Engine::TestHost host(Options());
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f, 1.0f + 0.001f * static_cast<float>(i))
        .SetEase(static_cast<Engine::Ease>(i % Engine::Easing::Count))
        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  host.Step();
  auto& tweens = *host.GetRuntime().GetSystem<Engine::TweenSystem>();
  for (auto _ : state) {
    tweens.OnTweens();
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_TransformTweensAndSequences(benchmark::State& state) {
  Engine::TestHost host(Options());
  for (int i = 0; i < kTweens / 2; ++i) {
    Engine::Transform* t = Engine::GameObject::Create("t")->GetTransform();
    Engine::Tweens::MoveX(t, 10, 2).SetLoops(-1, Engine::LoopType::Yoyo).SetId("move");
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::ScaleY(t, 2, 0.5f))
        .Join(Engine::Tweens::LocalRotate(t, 90, 0.5f))
        .AppendInterval(0.2f)
        .Append(Engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f))
        .SetLoops(-1);
  }
  host.Step();
  auto& tweens = *host.GetRuntime().GetSystem<Engine::TweenSystem>();
  for (auto _ : state) tweens.OnTweens();
  state.counters["tweens"] = static_cast<double>(Engine::Tweens::ActiveCount());
}
BENCHMARK(BM_TransformTweensAndSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
