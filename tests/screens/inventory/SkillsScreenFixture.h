#pragma once
// The skills screen as the hub opens it: the shipped core and texts, the
// popup framework with the game's templates, the game state, the skill
// allocation and a party of three, and the screen shown through the popup
// manager. Tests tap its tiles and buttons as a player would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/popups/SystemPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/CharactersManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::SkillsScreenTests {

using Screen = SkillsPopupController;
using Tab = EnumSkillTab;
using S = EnumSkills;

class SkillsScreenFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    skills = Engine::GameObject::Create("SkillsManager")->AddComponent<SkillsManager>();
    SetParty({EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage});
    host.Step();
    Allocate("");
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; });
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    for (const char* key : {"LastSkillTab", "LastSelectedSkill", "LastSelectedSkillCharacters"}) Save().DeleteKey(key);
    Save().DeleteKey(SkillsManager::SaveKey);
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The party in slots 1 to 3 and the heroes unlocked besides; the rest locked.
  static void SetParty(std::vector<EnumClass> party, std::vector<EnumClass> unlocked = {}) {
    Testing::SetRosterStates();
    for (EnumClass hero : party) CharactersManager::GetCharacterInfo(hero).state = 2;
    for (EnumClass hero : unlocked) CharactersManager::GetCharacterInfo(hero).state = 1;
  }
  // The saved allocation ({"0":3,...}) loaded, with that many free points.
  void Allocate(const std::string& entry, int32_t freePoints = 0) {
    Save().SetStringFromCore(SkillsManager::SaveKey, entry);
    skills->LoadSkillPoints();
    SharedManager::SetskillPoints(freePoints);
  }

  // The screen as the popup manager shows it, once its entrance is over.
  Screen* Open(bool useLastTab, Tab tab = Tab::Passive) {
    popups->ShowSkillsPopup(useLastTab, tab);
    Settle();
    StepSeconds(1);
    PopupController* front = Front();
    return front ? front->GetComponent<Screen>() : nullptr;
  }
  // Closes whatever popups are up or asked for, the screen last.
  void CloseAll() {
    for (int i = 0; i < 6; ++i) {
      Settle();
      if (!Front()) return;
      CloseFront();
    }
  }
  static UISkillController* Tile(Screen* screen, S skill) {
    for (const auto* tiles : {&screen->skillsPassive, &screen->skillsCharacters})
      for (const auto& tile : *tiles)
        if (tile && tile->currentSkill == skill) return tile.Get();
    return nullptr;
  }
  // Taps the skill's tile and lets the frame run.
  void Pick(Screen* screen, S skill) {
    UISkillController* tile = Tile(screen, skill);
    ASSERT_NE(tile, nullptr) << EnumName(skill);
    tile->buttonSkill->SimulateClick();
    host.Step();
  }
  // A tap on one of the screen's buttons.
  void Tap(const Engine::Handle<Engine::UIItem>& button) {
    ASSERT_TRUE(button);
    button->SimulateClick();
    host.Step();
  }
  static std::string Text(const Engine::Handle<SkillDetail::Label>& label) {
    return label ? label->labelController.nonLocalizedText : std::string("<none>");
  }
  template <class T>
  static bool Shown(const Engine::Handle<T>& component) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
      return component && component->ActiveSelf();
    else
      return component && component->GetGameObject()->ActiveSelf();
  }
  // Title, body and button of the popups asked for and not shown yet.
  struct Asked {
    std::string title, body, button;
    const ConfirmationPopupRequest* confirmation = nullptr;
  };
  std::vector<Asked> Queued() const {
    std::vector<Asked> asked;
    for (const PopupAction& request : popups->Queue()) {
      if (const auto* info = request.ArgumentsAs<InformationPopupRequest>())
        asked.push_back({info->title, info->body, info->confirmationButtonMsg});
      else if (const auto* confirm = request.ArgumentsAs<ConfirmationPopupRequest>())
        asked.push_back({confirm->title, confirm->body, "", confirm});
    }
    return asked;
  }

  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  Testing::AnalyticsRecorder analytics;
  Testing::LogCapture log;
  SharedManager* shared = nullptr;
  SkillsManager* skills = nullptr;
  int noInternetPopups = 0;
  // Filled after the set-up: the popup managers it builds take the slot first.
  std::optional<NeighbourEntry<void()>> noInternet;
};

}  // namespace Quenthal::SkillsScreenTests
