/*
 * Builds a running party formation row before each test and clears what would leak into the next
 * one. A test usually fills the roster with SetParty, then calls SetupRow for a mode, and reads or
 * taps the buttons that result. That order matters, since the heroes' states and the party slots
 * are static data which the row turns into buttons during Setup. TearDown is needed because the
 * roster, the current fight and the save manager are reached through statics and not through the
 * fixture's members.
 */
#pragma once
// The party formation row as the game builds it (its shipped template) on
// the shipped core, with the tutorial over, a game state, the analytics
// manager and a roster the test sets. Helpers read the row's buttons in
// display order and tap them through their tap targets.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/PartyFormationContent.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal::PartyFormationTests {

using Row = UIPartyFormationController;
using Member = UIPartyFormationMember;
using Mode = EnumPartySelectionMode;
using Formation = EnumPartyFormationMode;
using SlotState = EnumPartySlotState;
using Step = EnumTutorialFightAndInventoryStep;

inline constexpr const char* kRunTutorialSelectHero = "RunTutorialSelectHero";
// Holds a class id. The save manager outlives a test, so TearDown deletes the key; a hero left
// there could be preselected by a later survival test.
inline constexpr const char* kSurvivalLastHero = "_SURVIVAL_TOWER_LAST_HERO";

class PartyFormationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    RegisterPartyFormationTemplates();
    row = AttachPartyFormationRow(nullptr, {0, 0, 0});
    ASSERT_NE(row, nullptr);
    // Not a story fight, so even a challenge level leaves the row arranging the order until a test
    // sets ArenaBattle.
    CurrentFight::CurrentGameType = GameType::QuickMatch;
    // While this flag is set, pickers show no button as selected at the start, so it is turned off
    // here.
    Save().SetBoolFromCore(kRunTutorialSelectHero, false, true);
    core.Host().Step();
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    Save().DeleteKey(kSurvivalLastHero);
    Engine::RunWideState::Reset();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  static void SetText(const std::string& key, const std::string& text) {
    auto english = Orvandel::Core::Config()->GetPropertyTree("localization/languageTranslationsCollection/english");
    ASSERT_TRUE(english);
    english->AddOrUpdateProperty(key, text);
  }
  // The party slots 1 to 3 and the heroes unlocked besides them; every
  // other hero is locked.
  static void SetParty(std::vector<EnumClass> party, std::vector<EnumClass> unlocked = {}) {
    Testing::SetRosterStates();
    // State 2 marks a hero in the party, 1 one that is unlocked only.
    for (EnumClass hero : party) CharactersManager::GetCharacterInfo(hero).state = 2;
    for (EnumClass hero : unlocked) CharactersManager::GetCharacterInfo(hero).state = 1;
    if (!party.empty()) CharactersManager::SetfirstCharacterID(SharedManager::GetClassId(party[0]));
    // Slots beyond the party's size are not written here: a party of two sets the first and second
    // ID only.
    if (party.size() > 1) CharactersManager::SetsecondCharacterID(SharedManager::GetClassId(party[1]));
    if (party.size() > 2) CharactersManager::SetthirdCharacterID(SharedManager::GetClassId(party[2]));
    // Cleared after the setters, so that a flag found true later comes from a swap in the row.
    CharactersManager::characterChangedFirst = CharactersManager::characterChangedSecond =
        CharactersManager::characterChangedThird = false;
  }
  // A story level whose difficulty row is no challenge (the shipped rows
  // all have game type 0; tests that need one set it).
  static int32_t PlainLevel() { return 5; }

  // Count for selectedOnStart asks for no particular hero. The number of buttons changes with
  // party and mode, so fetch Members() again after each call.
  void SetupRow(Mode mode, EnumClass selectedOnStart = EnumClass::Count, GameType type = GameType::ArenaBattle) {
    row->Setup(mode, type, selectedOnStart);
    core.Host().Step();
  }
  std::vector<Member*> Members() const {
    std::vector<Member*> members;
    for (const auto& m : row->partyMembers) members.push_back(m.Get());
    return members;
  }
  static float X(const Member* m) { return m->GetTransform()->LocalPosition().x; }
  static std::string Number(const Member* m) { return m->labelOrderIndex->labelController.nonLocalizedText; }
  static std::string Text(const Engine::Handle<Member::Label>& label) {
    return label ? label->labelController.nonLocalizedText : std::string("<none>");
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  template <class T>
  static bool Shown(const Engine::Handle<T>& component) {
    return component && component->GetGameObject()->ActiveSelf();
  }
  // Raises the click event directly, so the tap's effect on the slot state can be read without
  // stepping a frame.
  static void Tap(Member* m) { m->buttonSelect->OnClick.Raise(); }
  // The buttons that are in `state`, by index.
  std::vector<int> InState(SlotState state) const {
    std::vector<int> found;
    const auto members = Members();
    for (size_t i = 0; i < members.size(); ++i)
      if (members[i]->currentSlotState == state) found.push_back(static_cast<int>(i));
    return found;
  }

  // Declared first, so it is constructed before the fakes below and destroyed after them. At 1/60
  // s a frame, 120 steps make two seconds.
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorial{true, true};
  Testing::AnalyticsRecorder analytics;
  SharedManager* shared = nullptr;
  Row* row = nullptr;
};

}  // namespace Quenthal::PartyFormationTests
