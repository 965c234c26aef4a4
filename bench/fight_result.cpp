// The fight result screen's costs, on the hub as the game builds it with the
// fight tutorial done.
//  - BM_ResultSetup (goal: under 0.3 ms): the result of a won story level
//    that is a new best set up again: the resource, gold and skill-point
//    icons borrowed from the pool and stacked, the story report queued on a
//    game-server client that holds its requests unsent, the Continue rules
//    read and its buttons styled.
//  - BM_StoryVictoryEntryBuild (goal: under 0.2 ms): that result's normal
//    entry sequence "InPopup" built: the dimmer, the victory banner with its
//    three stars, the awards, the main-menu, Continue and Play again buttons.

#include <benchmark/benchmark.h>

#include <string>

#include "app/popups/PopupTemplates.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "net/server/Client.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using Quenthal::GameResultPopupController;

constexpr double kGoalResultSetupUs = 300;

class OpenHub : public Quenthal::Testing::OpenedHub {
 public:
  OpenHub() : OpenedHub(true) {}

  // The result screen as its template builds it; null when the hub did not open.
  GameResultPopupController* MakeResult() {
    Engine::GameObject* made =
        reached ? Engine::Templates::Instantiate(std::string(Quenthal::kPopupTemplateFolder) + "VARNPopupGameResult")
                : nullptr;
    return made ? made->GetComponent<GameResultPopupController>() : nullptr;
  }
  // A game-server client that holds every request unsent, so each set-up's
  // story report waits in its queue instead of failing and being retried.
  OPLUX::Client* MakeHeldClient() {
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    auto* client = Engine::GameObject::Create(OPLUX::Client::ObjectName)->AddComponent<OPLUX::Client>();
    client->requestQueue.Block();
    return client;
  }
  // The fight manager the result reads, idle.
  Quenthal::GameManager* MakeFight() {
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<Quenthal::GameManager>();
    fight->SetEnabled(false);
    return fight;
  }
};

// Three icons, the resource first, in the story column at x 700 from y 80
// down by 100, and a Continue shown and working; empty when so.
std::string StoryVictoryFault(const GameResultPopupController& result) {
  if (result.usedItemIcons.size() != 3) return std::to_string(result.usedItemIcons.size()) + " icons";
  if (!result.itemIconResources || result.usedItemIcons[0].Get() != result.itemIconResources->GetTransform())
    return "the resource icon is not first";
  for (size_t i = 0; i < 3; ++i) {
    const Engine::Transform* icon = result.usedItemIcons[i].Get();
    const Engine::Vector3 at = icon ? icon->LocalPosition() : Engine::Vector3{};
    if (!icon || at.x != 700.0f || at.y != 80.0f - 100.0f * static_cast<float>(i)) return "an icon is out of place";
  }
  if (!result.storyModeContinueActive || !result.storyModeContinueEnabled) return "Continue is not offered";
  return {};
}

void BM_ResultSetup(benchmark::State& state) {
  OpenHub hub;
  GameResultPopupController* result = hub.MakeResult();
  if (!result || !Quenthal::ItemIconManager::Instance()) {
    state.SkipWithError("the hub did not open, or the result or the icon pool was not built");
    return;
  }
  // The story's levels live in the cloud save.
  if (!hub.GoOnline()) {
    state.SkipWithError("the core did not start");
    return;
  }
  Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  Quenthal::StoryManager::SetLastPassedLevelMain(76);
  if (shared) {
    shared->SetCurrentArenaLevel(76);
    shared->SetjustWinBestArena(true);
  }
  Quenthal::CurrentFight::CurrentGameType = Quenthal::GameType::ArenaBattle;
  Quenthal::GameManager* fight = hub.MakeFight();
  fight->lastItemResourceType = Quenthal::ItemResourceType::Beast;
  fight->justAchivedStars = 3;
  OPLUX::Client* client = OPLUX::Client::Instance() ? OPLUX::Client::Instance() : hub.MakeHeldClient();
  client->requestQueue.Block();
  using Location = Quenthal::EnumGameResultLocation;
  if (const std::string fault = (result->Setup(Location::ArenaBattle, true, false), StoryVictoryFault(*result));
      !fault.empty()) {
    state.SkipWithError(("the result's set-up is wrong: " + fault).c_str());
    return;
  }
  if (client->requestQueue.Count() != 1) {
    state.SkipWithError("the set-up did not queue its story report");
    return;
  }
  for (auto _ : state) {
    result->Setup(Location::ArenaBattle, true, false);
    state.PauseTiming();
    // Each set-up queues its story report; the held ones are dropped unsent.
    client->requestQueue.Block();
    state.ResumeTiming();
  }
  if (const std::string fault = StoryVictoryFault(*result); !fault.empty())
    state.SkipWithError(("a repeated set-up left the result wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalResultSetupUs;
}
BENCHMARK(BM_ResultSetup)->Unit(benchmark::kMicrosecond);

void BM_StoryVictoryEntryBuild(benchmark::State& state) {
  constexpr double kGoalEntryBuildUs = 200;
  OpenHub hub;
  GameResultPopupController* result = hub.MakeResult();
  Quenthal::GameResultPopupTweens* tweens = result ? result->tweensController.Get() : nullptr;
  if (!tweens) {
    state.SkipWithError("the hub did not open, or the result or its animation class was not built");
    return;
  }
  Quenthal::CurrentFight::CurrentGameType = Quenthal::GameType::ArenaBattle;
  Quenthal::GameManager* fight = hub.MakeFight();
  fight->justAchivedStars = 3;
  result->Setup(Quenthal::EnumGameResultLocation::ArenaBattle, true, false);
  // Continue and Play again beside the main-menu button, as after a replay.
  result->storyModeContinueActive = true;
  result->storyModePlayAgainActive = true;
  const auto fault = [&]() -> const char* {
    if (!Engine::Tweens::IsTweening(Quenthal::GameResultPopupTweens::kInPopupId)) return "no entry runs";
    if (!tweens->containerResultVictory || !tweens->containerResultVictory->GetGameObject()->ActiveSelf())
      return "the victory banner is hidden";
    if (!tweens->buttonPlayAgain || !tweens->buttonPlayAgain->GetGameObject()->ActiveSelf())
      return "the Play again button is hidden";
    return nullptr;
  };
  tweens->InPopup({}, false);
  if (const char* f = fault()) {
    state.SkipWithError((std::string("the entry is wrong: ") + f).c_str());
    return;
  }
  for (auto _ : state) {
    tweens->InPopup({}, false);
    state.PauseTiming();
    Engine::Tweens::Kill(Quenthal::GameResultPopupTweens::kInPopupId);
    state.ResumeTiming();
  }
  tweens->InPopup({}, false);
  if (const char* f = fault()) state.SkipWithError((std::string("a rebuilt entry is wrong: ") + f).c_str());
  state.counters["goal_us"] = kGoalEntryBuildUs;
}
BENCHMARK(BM_StoryVictoryEntryBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
