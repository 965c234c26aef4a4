// The screens' motion costs, on the hub as the game builds it with the fight
// tutorial done and the game online.
//  - BM_StoryMapDropFrame (goal: under 50 us of tween work a frame): one
//    frame of the tween phase while the story map's ten level buttons fall
//    in one after another, each landing with its camera nudge, the frontier
//    marker's rise and bob beside them. When the last button has landed the
//    fall starts again, untimed.
//  - BM_ItemDetailsEvolveFlowBuild (goal: under 0.1 ms): see its section.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapLevelButton.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quenthal::ArenaMapController;
using Quenthal::ArenaMapPopupController;

// ==== The story map's button fall =====================================================================

constexpr double kGoalDropFrameUs = 50;
// Map 4 of the first tier, its frontier on the eighth button.
constexpr int32_t kDropFrontier = 37;

bool AllLanded(const ArenaMapController& map) {
  for (const auto& button : map.arenaButtons)
    if (!button || !button->buttonIsReady) return false;
  return !map.arenaButtons.empty();
}

// Empty when every button stands at its place and the camera at rest, else what is wrong.
std::string DropFault(const ArenaMapController& map, const Engine::Camera& camera, Engine::Vector3 rest) {
  if (map.arenaButtons.size() != 10) return std::to_string(map.arenaButtons.size()) + " buttons";
  for (const auto& button : map.arenaButtons)
    if (button->tweenTarget->LocalPosition().y != 0 || button->tweenTarget->LocalScale().x != 1)
      return "a button did not land";
  if (camera.GetTransform()->LocalPosition() != rest || camera.ViewShakeOffset() != Engine::Vector3::zero() ||
      camera.ViewShakeRotation() != 0)
    return "the camera did not come back to rest";
  return {};
}

void BM_StoryMapDropFrame(benchmark::State& state) {
  Quenthal::Testing::OpenedHub hub(true);
  ArenaMapPopupController* screen = hub.reached && hub.GoOnline() ? ArenaMapPopupController::Instance() : nullptr;
  if (!screen) {
    state.SkipWithError("the hub did not open online with its story map");
    return;
  }
  Quenthal::StoryManager::SetLastPassedLevelMain(kDropFrontier);
  screen->Show();
  ArenaMapController* map = screen->currentMapController.Get();
  Engine::Camera* camera = screen->camera.Get();
  if (!map || !camera || !hub.host.RunUntil([&] { return !screen->isTweening && AllLanded(*map); }, 600)) {
    state.SkipWithError("the story map did not open with its buttons");
    return;
  }
  const Engine::Vector3 rest = camera->GetTransform()->LocalPosition();
  auto& tweens = *hub.host.GetRuntime().GetSystem<Engine::TweenSystem>();
  // Each call of the tween phase moves the animations on by one frame.
  auto fall = [&] {
    screen->buttonsDropAnimationEnabled = true;
    map->SetButtonPositions();
    map->ShowButtons();
  };
  fall();
  int falls = 1;
  for (auto _ : state) {
    if (AllLanded(*map)) {
      fall();
      ++falls;
    }
    const auto start = Clock::now();
    tweens.OnTweens();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  for (int frame = 0; frame < 600 && !AllLanded(*map); ++frame) tweens.OnTweens();
  // The camera's last nudge ends a frame after its landing.
  for (int frame = 0; frame < 10; ++frame) tweens.OnTweens();
  if (const std::string fault = DropFault(*map, *camera, rest); !fault.empty()) {
    state.SkipWithError(("the fall ended wrong: " + fault).c_str());
    return;
  }
  state.counters["falls"] = falls;
  state.counters["goal_us"] = kGoalDropFrameUs;
}
BENCHMARK(BM_StoryMapDropFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ==== The item details' evolve flow ===================================================================
// BM_ItemDetailsEvolveFlowBuild (goal: under 0.1 ms): building the evolve
// flow of an opened item's details, its card stacks prepared, from the back
// key's hold to the running sequence. Each flow is stopped again, untimed.

constexpr double kGoalEvolveFlowBuildUs = 100;

void BM_ItemDetailsEvolveFlowBuild(benchmark::State& state) {
  using Quenthal::ItemDetailsPopupController;
  using Quenthal::ItemDetailsPopupTweens;
  Quenthal::Testing::OpenedHub hub(true);
  Quenthal::SharedManager* shared = hub.reached && hub.GoOnline() ? Quenthal::SharedManager::Instance() : nullptr;
  auto* popups = Quenthal::VARNPopupManager::Instance();
  if (!shared || !popups) {
    state.SkipWithError("the hub did not open online");
    return;
  }
  shared->allItemsInInventory.clear();
  shared->BaseItems(shared->allItemsInInventory, Quenthal::EnumClass::WeaponShield);
  auto entry = shared->GetEntityFromInventory(Quenthal::EnumItemRarity::Rare, Quenthal::EnumItemType::Weapon,
                                              Quenthal::EnumClass::WeaponShield);
  if (!entry) {
    state.SkipWithError("no stored Rare weapon");
    return;
  }
  popups->ShowItemDetailsNew(*entry, false, {}, {}, false, {}, false);
  ItemDetailsPopupController* details = nullptr;
  ItemDetailsPopupTweens* tweens = nullptr;
  const bool opened = hub.host.RunUntil(
      [&] {
        details = ItemDetailsPopupController::Instance();
        tweens = details ? details->tweensController.Get() : nullptr;
        return tweens && !tweens->isTweening && details->popupController && details->popupController->IsVisible() &&
               !details->popupController->IsWhileAnimation();
      },
      600);
  if (!opened) {
    state.SkipWithError("the item details did not open");
    return;
  }
  tweens->PrepareEvolve(24, 2, "cardsStackRare", "cardsStackEpic");
  int completions = 0;
  const Engine::Delegate<void()> done([&completions] { ++completions; });
  int64_t flows = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    tweens->EvolveItem(done);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    const bool running = Engine::Tweens::IsTweening(ItemDetailsPopupTweens::BackgroundAlphaId);
    tweens->ResetUpgradeDimmer();
    tweens->ReleaseFlowLock();
    if (!running) {
      state.SkipWithError("the evolve flow did not start");
      return;
    }
    ++flows;
  }
  // One flow run to its end still completes once, at 2.7 s.
  tweens->EvolveItem(done);
  hub.host.StepSeconds(2.8);
  tweens->ReleaseFlowLock();
  if (completions != 1) {
    state.SkipWithError(("a built flow completed " + std::to_string(completions) + " times").c_str());
    return;
  }
  state.counters["flows"] = static_cast<double>(flows);
  state.counters["goal_us"] = kGoalEvolveFlowBuildUs;
}
BENCHMARK(BM_ItemDetailsEvolveFlowBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
