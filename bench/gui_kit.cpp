// The plug-in manager's GUI kit: the 41 easing curves at 1,000 points each
// (goal: under 0.3 ms, beside the engine's curves over the same points as
// its peer), one dispatcher frame of 8 touches over 200 touchable colliders
// (goal: under 40 µs) and one headless immediate-mode frame of 100 controls
// (goal: under 0.15 ms).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/EquationsPMGUI.h"
#include "sdk/gui/ObserverColliderPMGUI.h"

namespace {

constexpr int kPoints = 1000;

void BM_GuiKitCurves(benchmark::State& state) {
  // The peer walks the engine's own curves, round and round, for as many
  // evaluations (41,000).
  double ours = 0, peer = 0;
  Bench::RunAgainstPeer(
      state, "kit", "engine",
      [&] {
        float sum = 0;
        for (int kind = 0; kind < PM::EasePMGUICount; ++kind) {
          for (int i = 0; i < kPoints; ++i) {
            sum += PM::EquationsPMGUI::ChangeFloat(static_cast<float>(i) * 0.004f, 2, -3, 4,
                                                   static_cast<PM::EasePMGUI>(kind));
          }
        }
        benchmark::DoNotOptimize(sum);
        ours = sum;
      },
      [&] {
        float sum = 0;
        for (int kind = 0; kind < PM::EasePMGUICount; ++kind) {
          const auto ease = static_cast<Engine::Ease>(kind % Engine::Easing::Count);
          for (int i = 0; i < kPoints; ++i) sum += 2 - 3 * Engine::Easing::Evaluate(ease, static_cast<float>(i) * 0.001f);
        }
        benchmark::DoNotOptimize(sum);
        peer = sum;
      });
  // Every curve runs from 2 towards -1: the mean stays in that band, give or
  // take the overshooting curves.
  const double mean = ours / (PM::EasePMGUICount * kPoints);
  if (!(mean > -1.5 && mean < 2.5) || !std::isfinite(peer)) state.SkipWithError("a curve left its range");
  state.counters["goal_us"] = 300;
}
BENCHMARK(BM_GuiKitCurves)->Unit(benchmark::kMicrosecond);

void BM_GuiKitDispatcherFrame(benchmark::State& state) {
  Engine::TestHost host;
  Engine::Screen::SetResolution(1280, 720);
  Engine::GameObject* eye = Engine::GameObject::Create("Camera");
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(360);
  eye->GetTransform()->SetPosition({640, 360, -10});
  auto* observer = Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<PM::DragObserverPMGUI>();
  observer->Cam = camera;
  int events = 0;
  // 200 buttons of 60 x 60 in a 20 x 10 grid, every one listening.
  for (int i = 0; i < 200; ++i) {
    Engine::GameObject* button = Engine::GameObject::Create("button");
    button->GetTransform()->SetPosition({32.0f + 64.0f * static_cast<float>(i % 20), 40.0f + 64.0f * static_cast<float>(i / 20),
                                         1 + 0.01f * static_cast<float>(i)});
    button->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{60, 60});
    auto* collider = button->AddComponent<PM::ObserverColliderPMGUI>();
    collider->TouchDown.Add([&events](PM::ObserverTouchPMGUI&) { ++events; });
    collider->TouchUp.Add([&events](PM::ObserverTouchPMGUI&) { ++events; });
    collider->Moving.Add([&events](PM::ObserverTouchPMGUI&) { ++events; });
    collider->BeginMove.Add([&events](PM::ObserverTouchPMGUI&) { ++events; });
  }
  host.Step();
  // A frame of eight fingers: each presses, moves inside its button and lifts.
  std::vector<Engine::Touch> began, moved, ended;
  for (int f = 0; f < 8; ++f) {
    const Engine::Vector2 at{32.0f + 64.0f * static_cast<float>(f * 2), 40.0f + 64.0f * static_cast<float>(f)};
    began.push_back({f, at, {}, Engine::TouchPhase::Began, 1});
    moved.push_back({f, {at.x + 5, at.y}, {}, Engine::TouchPhase::Moved, 1});
    ended.push_back({f, {at.x + 5, at.y}, {}, Engine::TouchPhase::Ended, 1});
  }
  const PM::DragObserverPMGUI::MouseFrame mouse;
  int frame = 0;
  for (auto _ : state) {
    const std::vector<Engine::Touch>& touches = frame == 0 ? began : frame == 1 ? moved : ended;
    observer->Dispatch(touches, mouse);
    frame = (frame + 1) % 3;
  }
  // Each three frames every finger raises down, begin move and up.
  const int64_t cycles = state.iterations() / 3;
  if (events < cycles * 8 * 3) state.SkipWithError("fingers went unheard");
  state.counters["goal_us"] = 40;
}
BENCHMARK(BM_GuiKitDispatcherFrame)->Unit(benchmark::kMicrosecond);

class HundredControls final : public Engine::ImmediateGuiBehaviour {
 public:
  void DrawImmediateGui() override {
    for (int i = 0; i < 100; ++i) {
      const Engine::Rect r = Engine::GUI::Pixels(10.0f + 12.0f * static_cast<float>(i % 10), 10.0f + 30.0f * static_cast<float>(i / 10), 10, 25);
      if (i % 2 == 0) Engine::GUI::Label(r, "label");
      else Engine::GUI::Button(r, "button");
    }
  }
};

void BM_GuiKitImmediatePass(benchmark::State& state) {
  Engine::TestHost host;
  Engine::GameObject::Create("panel")->AddComponent<HundredControls>();
  host.Step();
  for (auto _ : state) host.Step();
  if (Engine::GUI::LastPass().size() != 100)
    state.SkipWithError(("the pass listed " + std::to_string(Engine::GUI::LastPass().size()) + " controls, not 100").c_str());
  state.counters["goal_us"] = 150;
}
BENCHMARK(BM_GuiKitImmediatePass)->Unit(benchmark::kMicrosecond);

}  // namespace
