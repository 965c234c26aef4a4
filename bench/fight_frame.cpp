// The rest of the fight frame's costs, on the hub as the game builds it with
// the fight tutorial done.
//  - BM_ResultAwardsAppend (goal: under 0.1 ms): see its section.
//  - BM_MiniSelectorInstantiateButtons (goal: under 0.3 ms): see its section.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/popups/PopupTemplates.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"

namespace {

// ==== The result's award slides and raid panel ========================================================
// A won story level that is a new best with a resource dropped, and the raid
// figures of 62.5 % before and 12.5 % done: the chest award placed, the
// awards block (the caption and the resource, gold and skill-point icons slid
// in, three whooshes scheduled) and the raid panel's block appended to a
// fresh "InPopup" after the banner's 2.7 s. Goal: under 0.1 ms per pair. Each
// run is checked: the schedule time moved on by 0.5 s, the chest award beside
// the column at x 195, and the sequence 2.7 s long (the awards' 0.5 s, then
// the panel's rise, radials, counters and clan-XP line).

constexpr double kGoalAwardsAppendUs = 100;

std::string AwardsAppendFault(const Quenthal::GameResultPopupTweens& tweens, const Engine::Sequence& entry, float time) {
  if (std::abs(time - 3.2f) > 1e-4f) return "the schedule time is " + std::to_string(time);
  const Engine::Transform* chest = tweens.containerChestAward.Get();
  if (!chest || chest->LocalPosition().x != 195.0f) return "the chest award is misplaced";
  if (std::abs(entry.Duration() - 2.7f) > 1e-3f) return "the sequence lasts " + std::to_string(entry.Duration());
  return {};
}

void BM_ResultAwardsAppend(benchmark::State& state) {
  using Tweens = Quenthal::GameResultPopupTweens;
  Quenthal::Testing::OpenedHub hub(true);
  Engine::GameObject* made =
      hub.reached ? Engine::Templates::Instantiate(std::string(Quenthal::kPopupTemplateFolder) + "VARNPopupGameResult")
                  : nullptr;
  auto* result = made ? made->GetComponent<Quenthal::GameResultPopupController>() : nullptr;
  Tweens* tweens = result ? result->tweensController.Get() : nullptr;
  Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  if (!tweens || !shared) {
    state.SkipWithError("the hub did not open, or the result or its animation class was not built");
    return;
  }
  Quenthal::GameManager* fight = nullptr;
  {
    Engine::Runtime::BuildScope scope(hub.host.GetRuntime());
    fight = Engine::GameObject::Create("GameManager")->AddComponent<Quenthal::GameManager>();
    fight->SetEnabled(false);
  }
  fight->lastItemResourceType = Quenthal::ItemResourceType::Beast;
  shared->SetjustWinBestArena(true);
  Quenthal::CurrentFight::CurrentGameType = Quenthal::GameType::ArenaBattle;
  Quenthal::CurrentFight::CurrentGameMode = Quenthal::GameMode::SinglePlayer;
  result->Setup(Quenthal::EnumGameResultLocation::ArenaBattle, true, false);
  result->bossHpLeft = 62.5f;
  result->bossDmgDone = 12.5f;

  std::string fault;
  for (auto _ : state) {
    Engine::Tweens::Kill(Tweens::kInPopupId);
    Engine::Sequence entry = Engine::Tweens::NewSequence();
    entry.SetId(Tweens::kInPopupId).SetUpdate(true);
    float time = 2.7f;
    const auto start = std::chrono::steady_clock::now();
    tweens->SeqInStartedContainerChestAward();
    tweens->InContainerAwards(entry, false, time);
    tweens->SeqInStartedContainerBossFightInformation();
    tweens->InContainerBossFightInformations(entry);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (fault.empty()) fault = AwardsAppendFault(*tweens, entry, time);
    // The whooshes wait on the screen; none is heard here.
    tweens->StopAllRoutines();
  }
  Engine::Tweens::Kill(Tweens::kInPopupId);
  if (!fault.empty()) state.SkipWithError(("the appended blocks are wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalAwardsAppendUs;
  state.SetLabel("goal: < 100 us");
}
BENCHMARK(BM_ResultAwardsAppend)->UseManualTime()->Unit(benchmark::kMicrosecond);


// ==== The enchantment screen's mini hero selector =====================================================

}  // namespace
