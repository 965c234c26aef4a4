// The rest of the fight frame's costs, on the hub as the game builds it with
// the fight tutorial done.
//  - BM_ResultAwardsAppend (goal: under 0.1 ms): see its section.
//  - BM_MiniSelectorInstantiateButtons (goal: under 0.3 ms): see its section.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "app/popups/PopupTemplates.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/RosterStates.h"

namespace {

// ==== The result's award slides and raid panel ========================================================
// A won story level that is a new best with a resource dropped, and the raid
// figures of 62.5 % before and 12.5 % done: the chest award placed, the
// awards block (the caption and the resource, gold and skill-point icons slid
// in, four whooshes scheduled) and the raid panel's block appended to a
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
// The row's eight slots made, set up and laid out on the enchanting screen as
// the hub opens it, with three heroes unlocked. Goal: under 0.3 ms per row.
// Each run's slots are checked: eight, 45 apart from -157.5, the first
// unlocked hero (the warrior) alone selected, and no choice saved.

constexpr double kGoalInstantiateUs = 300;

std::string MiniSelectorFault(const Quenthal::UIMiniCharacterSelectorController& row) {
  using Slot = Quenthal::UIMiniCharacterSelectorSlot;
  if (row.characterSelectorSlots.size() != 8) return "not eight slots";
  int selected = 0;
  for (size_t k = 0; k < 8; ++k) {
    const Slot* slot = row.characterSelectorSlots[k].Get();
    if (!slot) return "a slot is gone";
    if (slot->GetTransform()->LocalPosition().x != -157.5f + 45.0f * static_cast<float>(k)) return "a slot is misplaced";
    selected += slot->currentSlotState == Quenthal::UIMiniCharacterSelectorController::SlotState::Selected;
  }
  const Slot* first = row.currentlySelectedSlot.Get();
  if (selected != 1 || !first || first->currentClassInSlot != Quenthal::EnumClass::WeaponShield)
    return std::to_string(selected) + " selected, the row's choice " +
           (first ? std::string(Quenthal::EnumName(first->currentClassInSlot)) : std::string("none")) +
           " instead of the warrior alone";
  if (Engine::PlayerPrefs::HasKey(Quenthal::UIMiniCharacterSelectorController::LastSelectedKey))
    return "the set-up saved a choice";
  return {};
}

void BM_MiniSelectorInstantiateButtons(benchmark::State& state) {
  Quenthal::Testing::OpenedHub hub(true);
  Quenthal::VARNPopupManager* popups = hub.reached ? Quenthal::VARNPopupManager::Instance() : nullptr;
  if (!popups) {
    state.SkipWithError("the hub did not open");
    return;
  }
  // A player's first three heroes in the party, the other five still locked.
  using Quenthal::EnumClass;
  Quenthal::Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
  Engine::PlayerPrefs::DeleteKey(Quenthal::UIMiniCharacterSelectorController::LastSelectedKey);
  popups->ShowEnchantmentsPopup();
  hub.host.RunUntil([] { return Quenthal::EnchantmentsPopupController::Instance() != nullptr; }, 120);
  Quenthal::EnchantmentsPopupController* screen = Quenthal::EnchantmentsPopupController::Instance();
  Quenthal::UIMiniCharacterSelectorController* row = screen ? screen->miniCharacterSelectorController.Get() : nullptr;
  if (!row) {
    state.SkipWithError("the enchanting screen or its hero row did not build");
    return;
  }
  std::string fault = MiniSelectorFault(*row);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    row->InstantiateButtons();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (fault.empty()) fault = MiniSelectorFault(*row);
    // The replaced slots go at the frame's end, as they do on screen.
    hub.host.Step();
  }
  if (!fault.empty()) state.SkipWithError(("the row went wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalInstantiateUs;
  state.SetLabel("goal: < 300 us");
}
BENCHMARK(BM_MiniSelectorInstantiateButtons)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
