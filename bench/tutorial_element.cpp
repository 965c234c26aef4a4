// A full highlight of one element and its removal (goal: under 20 µs): a
// pointing hand on its left with the glow and the move to the highlight
// depth, as the hub asks for it, then Deactivate. The element is built as
// the content builds one, with its touch burst already made by a first
// activation. Each pass is checked by what it leaves: the element back at
// its resting depth with nothing of its highlight running or shown.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "game/content/UITutorialElementContent.h"
#include "game/content/UIAtlases.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 20;
constexpr float kRestingDepth = -2;

struct HighlightedButton {
  Engine::TestHost host;
  UITutorialElement* element = nullptr;

  HighlightedButton() {
    RegisterUIAtlases();
    RegisterTutorialElementTemplates();
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    BuildTutorialElementsManager(*managers);
    Engine::GameObject* button = Engine::GameObject::Create("ButtonSkills");
    button->GetTransform()->SetPosition({130, 200, kRestingDepth});
    element = AddTutorialHighlight(button, EnumUITutorialElements::buttonSkills, 96, 96);
    Activate();
    element->Deactivate();
    host.Step();
  }
  ~HighlightedButton() {
    Engine::Tweens::KillAll();
    Engine::RunWideState::Reset();
  }

  void Activate() const {
    element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false,
                      true, 0);
  }
  bool Cleared() const {
    return !element->isActive && element->GetTransform()->Position().z == kRestingDepth &&
           !element->containerTutorialElements->ActiveSelf() && Engine::Tweens::ActiveCount() == 0;
  }
};

void BM_TutorialElementActivateDeactivate(benchmark::State& state) {
  HighlightedButton button;
  if (!button.element->particleHandTouchEffect) {
    state.SkipWithError("the first activation made no touch burst");
    return;
  }
  int64_t passes = 0;
  for (auto _ : state) {
    // Killed tweens leave the tween list at the next frame: run one now and
    // then, outside the measurement, so the list stays as a game keeps it.
    if (++passes % 256 == 0) {
      state.PauseTiming();
      button.host.Step();
      state.ResumeTiming();
    }
    button.Activate();
    if (!button.element->isActive || button.element->GetTransform()->Position().z != UITutorialElement::TransitionDepth) {
      state.SkipWithError("the activation did not highlight the element at the highlight depth");
      break;
    }
    button.element->Deactivate();
    if (!button.Cleared()) {
      state.SkipWithError("the deactivation left part of the highlight behind");
      break;
    }
  }
  state.counters["goal_us"] = kGoalUs;
}
BENCHMARK(BM_TutorialElementActivateDeactivate)->Unit(benchmark::kMicrosecond);

}  // namespace
