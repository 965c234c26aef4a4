// The holiday's hidden-object scene, as its builder makes it, during a
// penalty: one frame of the game loop (the scene's count-down and label,
// the penalty's dial, dimmer and grayscale tweens). Goal: under 20 us.
// Each frame's count-down is checked to have moved by the frame's time.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/HolidaySceneContent.h"
#include "game/content/UIAtlases.h"
#include "screens/events/HopaManager.h"

namespace {

void BM_HiddenObjectFrameDuringAPenalty(benchmark::State& state) {
  constexpr float kFrame = 1.0f / 60;
  Engine::TestHost host({.frameTime = kFrame});
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterHolidayScene();
  if (!Engine::SceneManager::LoadScene("ChristmasEventScene")) {
    state.SkipWithError("the holiday scene did not load");
    return;
  }
  host.Step(2);
  Engine::GameObject* root = Engine::GameObject::Find("HopaScene");
  auto* hopa = root ? root->GetComponent<Quenthal::HopaManager>() : nullptr;
  if (!hopa || hopa->allElements.size() != 20) {
    state.SkipWithError("the scene has no hidden-object manager with its twenty objects");
    return;
  }
  hopa->ShowCooldown();
  int64_t wrong = 0;
  for (auto _ : state) {
    const float before = hopa->cooldownCounter;
    host.Step();
    if (before > 0 && std::abs(before - kFrame - hopa->cooldownCounter) > 1e-4f) ++wrong;
    // A new penalty once one ends, so every frame counts one down.
    if (hopa->cooldownCounter <= 0) {
      state.PauseTiming();
      host.StepSeconds(0.5);
      hopa->ShowCooldown();
      state.ResumeTiming();
    }
  }
  if (wrong > 0) state.SkipWithError("a frame did not count the penalty down by its time");
  state.SetLabel("goal: < 20 us");
}
BENCHMARK(BM_HiddenObjectFrameDuringAPenalty)->Unit(benchmark::kMicrosecond);

}  // namespace
