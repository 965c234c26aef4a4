// The hub screen's show (goal: TweenScreen(In) under 0.3 ms): the hub laid
// out as its builder lays it out, with its controller, the shop, the
// tutorial, the central state and its three hero figures, one hero
// unlocked, the fight tutorial done. Each show prepares every part, starts
// the joined sequence, the side and choose-hero buttons and the
// subscription refresh; the check is that the sequence runs and the groups
// start from their hidden places.

#include <benchmark/benchmark.h>

#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/ShopManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/screens/hub/HubScreenFixture.h"

namespace {

constexpr double kGoalShowUs = 300;

void BM_HubTweenScreenIn(benchmark::State& state) {
  Engine::TestHost host({.frameTime = 1.0f / 60});
  Engine::GameObject::Create("Tutorial")->AddComponent<Quenthal::TutorialManager>();
  Engine::GameObject::Create("Shop")->AddComponent<Quenthal::ShopManager>();
  auto* controller = Engine::GameObject::Create("HubManagers")->AddComponent<Quenthal::MainMenuController>();
  Quenthal::Testing::HeroRigs rigs;
  Quenthal::Testing::HubScreen hub;
  hub.tweens->mainMenuController = Engine::Handle<Quenthal::MainMenuController>(controller);
  host.Step();
  for (int c = 0; c < static_cast<int>(Quenthal::EnumClass::Count); ++c)
    Quenthal::CharactersManager::GetCharacterInfo(static_cast<Quenthal::EnumClass>(c)).state = c == 0 ? 2 : 0;

  Quenthal::MainMenuTweens* screen = hub.tweens;
  int64_t shows = 0;
  for (auto _ : state) {
    screen->TweenScreen(Quenthal::MainMenuTweens::EnumTweenDirection::In);
    if (!Engine::Tweens::IsTweening(screen) ||
        screen->containerMainScreenButtons->LocalPosition().y != screen->sPosContainerMainScreenButtons ||
        !screen->isVisible) {
      state.SkipWithError("the show did not start its sequence from the hidden places");
      break;
    }
    if (++shows % 64 == 0) {
      state.PauseTiming();
      // The sequences and the later refreshes started, none of which is measured running.
      Engine::Tweens::KillAll();
      screen->StopAllRoutines();
      state.ResumeTiming();
    }
  }
  if (!hub.Shown(screen->buttonWheelOfFortune) || !hub.Shown(screen->buttonChoseCharacter2))
    state.SkipWithError("the side and choose-hero buttons did not come in");
  state.counters["goal_us"] = kGoalShowUs;
  Engine::Tweens::KillAll();
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_HubTweenScreenIn)->Unit(benchmark::kMicrosecond);

}  // namespace
