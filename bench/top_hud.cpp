// The top bar's refresh and its counters' count-up (goals: a full refresh,
// UpdateTopHUD, under 20 µs; one frame of a running counter tween under
// 1 µs). The refresh runs against a wallet whose gold changes every time,
// so each refresh also starts a count-up; the tween step advances one
// counter from its first value to the next and checks where it ends.

#include <benchmark/benchmark.h>

#include <string>

#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "state/SharedManager.h"

namespace {

using Label = Orvandel::Localization::TextMeshOutline;

constexpr double kGoalRefreshUs = 20;
constexpr double kGoalStepUs = 1;

Engine::TestHostOptions Options() {
  Engine::TestHostOptions options;
  options.frameTime = 1.0f / 60;
  return options;
}

Label* AddLabel(const char* name, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->AddComponent<Engine::TextMesh>();
  return object->AddComponent<Label>();
}

// The facade, the controller with its five labels and the state machine,
// as the bar's builder joins them.
struct Bar {
  Bar() {
    Engine::GameObject* root = Engine::GameObject::Create("TopHUD");
    menu = root->AddComponent<Quenthal::MenuManager>();
    hud = root->AddComponent<Quenthal::TopHUDController>();
    auto* tweens = root->AddComponent<Quenthal::TopHUDTweens>();
    menu->TopHUD = hud;
    hud->tweensController = tweens;
    Engine::Transform* t = root->GetTransform();
    hud->labelCurrencyGold = AddLabel("Gold", t);
    hud->labelCurrencyDiamonds = AddLabel("Diamonds", t);
    hud->labelCurrencySkipTokens = AddLabel("SkipTokens", t);
    hud->labelCurrencyRubies = AddLabel("Rubies", t);
    hud->labelCurrencySharedCurrency = AddLabel("Shared", t);
  }
  Quenthal::MenuManager* menu = nullptr;
  Quenthal::TopHUDController* hud = nullptr;
};

std::string Shown(const Engine::Handle<Label>& label) { return label->labelController.nonLocalizedText; }

void BM_UpdateTopHUD(benchmark::State& state) {
  Engine::TestHost host(Options());
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<Quenthal::SharedManager>();
  auto* hub = Engine::GameObject::Create("Hub")->AddComponent<Quenthal::MainMenuController>();
  // The refresh is seen on the hub's skill-point badge, reset to a mark no
  // refresh writes before each one.
  Engine::GameObject* skillsBadge = Engine::GameObject::Create("SkillsBadge", hub->GetTransform());
  hub->containerSkillsIndicator = skillsBadge;
  hub->labelSkillsIndicator = AddLabel("Points", skillsBadge->GetTransform());
  shared->SetGold(12'300);
  shared->SetDiamonds(9'999);
  Bar bar;
  host.Step();
  bar.menu->UpdateTopHUD(false);
  float gold = 12'300;
  int64_t refreshes = 0;
  for (auto _ : state) {
    shared->SetGold(gold += 1);
    skillsBadge->SetActive(true);
    hub->labelSkillsIndicator->SetTextDirectly("-");
    bar.menu->UpdateTopHUD(false);
    if (skillsBadge->ActiveSelf() && hub->labelSkillsIndicator->labelController.nonLocalizedText == "-") {
      state.SkipWithError("the refresh did not reach the hub's badges");
      break;
    }
    if (++refreshes % 1000 == 0) {
      state.PauseTiming();
      Engine::Tweens::KillAll();  // the count-ups started, none of which is measured running
      state.ResumeTiming();
    }
  }
  if (Shown(bar.hud->labelCurrencyGold) != "12.3k" || Shown(bar.hud->labelCurrencyDiamonds) != "9,999")
    state.SkipWithError("the first values are not what the counters show");
  state.counters["goal_us"] = kGoalRefreshUs;
}
BENCHMARK(BM_UpdateTopHUD)->Unit(benchmark::kMicrosecond);

void BM_CounterTweenStep(benchmark::State& state) {
  Engine::TestHost host(Options());
  Bar bar;
  host.Step();
  Engine::TweenSystem& tweens = Engine::Tweens::System();
  Quenthal::TopHUDController* hud = bar.hud;
  hud->SetGold(1'000);
  float target = 1'000;
  const auto start = [&] {
    target = target == 250'000 ? 1'000 : 250'000;
    hud->SetGold(target);
    // Past the delay, so every measured frame moves the count.
    for (int i = 0; i < 61; ++i) tweens.OnTweens();
  };
  start();
  int64_t counts = 0;
  for (auto _ : state) {
    tweens.OnTweens();
    if (hud->lastGold != target) continue;
    if (Shown(hud->labelCurrencyGold) != Quenthal::VARNExtensions::KiloFormat(target)) {
      state.SkipWithError("the count did not end at its value");
      break;
    }
    ++counts;
    state.PauseTiming();
    start();
    state.ResumeTiming();
  }
  state.counters["counts_ended"] = static_cast<double>(counts);
  state.counters["goal_us"] = kGoalStepUs;
}
BENCHMARK(BM_CounterTweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace
