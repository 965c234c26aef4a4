// The pre-fight screens' set-up costs, on the hub as the game builds it with
// the fight tutorial done.
//  - BM_PartyFormationRowSetup (goal: under 0.3 ms): a hero picker's row
//    set up again inside a frame with its eight buttons made from the
//    template, placed, filled and the preselection made, as every picker
//    opening does (the replaced buttons go at the frame's end, untimed).
//  - BM_SummarySetup (goal: under 1 ms): the pre-fight summary set up for a
//    level of eight opponents of four items each: badges, layout, rewards,
//    chest tokens, refill offers, party row and skip buttons.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/popups/PopupTemplates.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/PartyFormationContent.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using Quenthal::EnumClass;
using Quenthal::UIPartyFormationController;

constexpr double kGoalRowSetupUs = 300;
constexpr double kGoalSummarySetupUs = 1000;

// The hub reached as a player reaches it.
class OpenHub : public Quenthal::Testing::OpenedHub {
 public:
  OpenHub() : OpenedHub(true) {}
};

// Eight buttons in roster order from WeaponShield at -322 to Reaper at
// +322, none shown picked while the hero-choice tutorial runs (the offline
// game keeps no cloud flag that ends it); empty when so, else what is wrong.
std::string RowFault(const UIPartyFormationController& row) {
  if (row.partyMembers.size() != 8) return std::to_string(row.partyMembers.size()) + " buttons";
  const auto* left = row.partyMembers.front().Get();
  const auto* right = row.partyMembers.back().Get();
  if (!left || left->currentClassId != 0 || left->GetTransform()->LocalPosition().x != -322.0f)
    return "the left button is not WeaponShield at -322";
  if (!right || right->currentClassId != 4 || right->GetTransform()->LocalPosition().x != 322.0f)
    return "the right button is not Reaper at +322";
  for (const auto& member : row.partyMembers)
    if (!member || member->currentSlotState != Quenthal::EnumPartySlotState::NotSelected)
      return "a button is not waiting for the pick";
  return {};
}

// Sets the row up inside a frame, as a picker's opening does, and times
// only the set-up: the replaced buttons go at the frame's end, as in the game.
class RowSetupInFrame final : public Engine::Behaviour {
 public:
  UIPartyFormationController* row = nullptr;
  bool due = false;
  double seconds = 0;

 protected:
  void Update() override {
    if (!due || !row) return;
    due = false;
    const auto start = std::chrono::steady_clock::now();
    row->Setup(Quenthal::EnumPartySelectionMode::Event, Quenthal::GameType::Count, EnumClass::Count);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

void BM_PartyFormationRowSetup(benchmark::State& state) {
  OpenHub hub;
  UIPartyFormationController* row = hub.reached ? Quenthal::AttachPartyFormationRow(nullptr, {0, 0, 0}) : nullptr;
  if (!row) {
    state.SkipWithError("the hub did not open or the row was not built");
    return;
  }
  for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c)
    Quenthal::CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 0;
  Quenthal::CharactersManager::GetCharacterInfo(EnumClass::Archer).state = 2;
  Quenthal::CharactersManager::GetCharacterInfo(EnumClass::Mage).state = 1;
  auto* driver = Engine::GameObject::Create("RowSetupInFrame")->AddComponent<RowSetupInFrame>();
  driver->row = row;
  driver->due = true;
  hub.host.Step();
  if (const std::string fault = RowFault(*row); !fault.empty()) {
    state.SkipWithError(("the row's set-up is wrong: " + fault).c_str());
    return;
  }
  for (auto _ : state) {
    driver->due = true;
    hub.host.Step();
    state.SetIterationTime(driver->seconds);
  }
  if (const std::string fault = RowFault(*row); !fault.empty())
    state.SkipWithError(("a repeated set-up left the row wrong: " + fault).c_str());
  state.counters["goal_us"] = kGoalRowSetupUs;
}
BENCHMARK(BM_PartyFormationRowSetup)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Eight opponents, each with a helmet, a weapon, an armour and boots.
Engine::JsonValue EightOpponents() {
  std::string text = "[";
  for (int i = 0; i < 8; ++i) {
    text += std::string(i ? "," : "") + R"({"HP": "900", "DMG": "80", "Skeleton": "0", "Class": ")" +
            std::to_string(i % 3) + R"(", "Items": [)";
    for (int type = 0; type < 4; ++type)
      text += std::string(type ? "," : "") + R"({"Type": ")" + std::to_string(type) +
              R"(", "Rarity": "2", "Data": {"HP": "150", "Damage": "25"}})";
    text += "]}";
  }
  return Engine::JsonReader::Parse(text + "]").value;
}

void BM_SummarySetup(benchmark::State& state) {
  OpenHub hub;
  Engine::GameObject* made =
      hub.reached ? Engine::Templates::Instantiate(std::string(Quenthal::kPopupTemplateFolder) + "VARNPopupSummaryEnemies")
                  : nullptr;
  auto* summary = made ? made->GetComponent<Quenthal::SummaryEnemiesPopupController>() : nullptr;
  if (!summary) {
    state.SkipWithError("the hub did not open or the summary was not built");
    return;
  }
  // The story's levels live in the cloud save.
  if (!hub.GoOnline()) {
    state.SkipWithError("the core did not start");
    return;
  }
  Quenthal::StoryManager::SetLastPassedLevelMain(75);
  // The story map writes the level about to be fought before it opens the summary.
  Quenthal::SharedManager* shared = Quenthal::SharedManager::Instance();
  if (shared) shared->SetCurrentArenaLevel(76);
  if (!shared || shared->CurrentArenaLevel() != 76) {
    state.SkipWithError("the current arena level did not take");
    return;
  }
  Quenthal::CurrentFight::ForcedEnemiesJSON = EightOpponents();
  using Location = Quenthal::EnumSummaryEnemiesLocation;
  // Level 76 on the frontier past level 59: eight badges and both skips shown.
  const auto setUp = [&]() -> std::string {
    summary->Setup(Location::SagaMap, 75, false);
    int shown = 0;
    for (const auto& slot : summary->allEnemies) shown += slot && slot->ActiveSelf() ? 1 : 0;
    if (shown != 8) return std::to_string(shown) + " opponents shown";
    for (const auto* skip : {summary->buttonSkip1.Get(), summary->buttonSkip2.Get()})
      if (!skip || !skip->GetGameObject()->ActiveSelf()) return "a skip button is hidden";
    return {};
  };
  if (const std::string fault = setUp(); !fault.empty()) {
    state.SkipWithError(("the summary's set-up is wrong: " + fault).c_str());
    return;
  }
  for (auto _ : state) {
    summary->Setup(Location::SagaMap, 75, false);
    state.PauseTiming();
    // The party row's replaced buttons go at the frame's end, as in the game.
    hub.host.Step();
    state.ResumeTiming();
  }
  if (const std::string fault = setUp(); !fault.empty())
    state.SkipWithError(("a repeated set-up left the summary wrong: " + fault).c_str());
  Quenthal::CurrentFight::ForcedEnemiesJSON = {};
  state.counters["goal_us"] = kGoalSummarySetupUs;
}
BENCHMARK(BM_SummarySetup)->Unit(benchmark::kMicrosecond);

}  // namespace
