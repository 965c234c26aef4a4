#pragma once
// A hub controller as the hub's builder makes one: every button, badge,
// label and container it routes and refreshes, in "Main_Scene" on the
// shipped module core (texts, cloud save, content bundles), with the popup
// managers, the top bar, the tutorial, the mentor and the hub's highlight
// elements, the central state, and remote values from a fake. The test's
// own texts show the hints' parts: "Not ready" and "level {0}". No hub
// screen runs unless a test adds one, so a route opens its target at once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopupAction.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "screens/tutorial/MentorController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"
#include "tests/screens/hub/TopHudFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/UITutorialElementParts.h"

namespace Quenthal::Testing {

class HubControllerFixture : public ::testing::Test {
 public:
  using Label = Orvandel::Localization::TextMeshOutline;
  using Highlight = ::Engine::Handle<UITutorialElement> UITutorialElementsManager::*;
  static constexpr float kFrame = 0.05f;
  static constexpr const char* kIcons = "HubControllerTestIcons";
  static constexpr const char* kNotReady = "Not ready";

  void SetUp() override {
    ASSERT_TRUE(core.Started());
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    SetText("ID_TUTORIALNOTREADYYET_QUICKMATCH", kNotReady);
    SetText("ID_LEVEL_LONG_X", "level {0}");
    RegisterUIAtlases();
    RegisterPopupTemplates();
    auto icons = std::make_shared<::Engine::SpriteCollection>(kIcons);
    for (const char* name : {"Unset", "EVENT-ICON", "EVENT-ICON-off"})
      icons->Add(::Engine::SpriteDefinition::Centered(name, 40, 40));
    ::Engine::SpriteCollection::Register(icons);
    ::Engine::SceneManager::SetActiveScene(::Engine::SceneManager::CreateScene("Main_Scene"));
    ::Engine::GameObject* managers = ::Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    // A save past the scripted tutorial: the start-up loads every track, and
    // a test that wants one of these earlier sets it.
    for (const auto& [key, finished] : {std::pair{"currentTutorialFightAndInventoryStep", 8},
                                        std::pair{"currentTutorialQuickFightStep", 2},
                                        std::pair{"currentTutorialSkillsStep", 3},
                                        std::pair{"currentTutorialNewCharacters", 6}})
      VARNSaveLoadManager::Instance().SetIntFromCore(key, finished);
    shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    tutorial = ::Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    mentor = ::Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    elements = ::Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
    for (Highlight slot : kHighlights)
      elements->*slot = MakeHighlightElement("Highlight", elements->GetTransform());
    bar.emplace();
    bar->tweens->InHudFullInstantly();
    hub = MakeHub();
    host.Step();
  }
  void TearDown() override {
    ::Engine::Tweens::KillAll();
    ::Engine::SpriteCollection::Unregister(kIcons);
    // The online gates read the core; it goes before the next test.
    Orvandel::Core::Reset();
    ::Engine::RunWideState::Reset();
  }

  // The English text of a key in the running configuration.
  static void SetText(const std::string& key, const std::string& text) {
    auto english = Orvandel::Core::Config()->GetPropertyTree("localization/languageTranslationsCollection/english");
    ASSERT_TRUE(english);
    english->AddOrUpdateProperty(key, text);
  }

  // A hub with every part, woken together (as its builder does).
  MainMenuController* MakeHub() {
    ::Engine::GameObject* root = ::Engine::GameObject::Create("Hub");
    root->SetActive(false);
    auto* made = root->AddComponent<MainMenuController>();
    ::Engine::Transform* t = root->GetTransform();
    made->editCharacter1 = Figure("Hero1", 1, t);
    made->editCharacter2 = Figure("Hero2", 2, t);
    made->editCharacter3 = Figure("Hero3", 3, t);
    made->buttonChoseCharacter2 = Button("ChoseCharacter2", t);
    made->buttonChoseCharacter3 = Button("ChoseCharacter3", t);
    made->buttonShop = Button("Shop", t);
    made->buttonSpecialOffer = Button("SpecialOffer", t);
    made->buttonSkins = Button("Skins", t);
    made->labelSkinsNew = Child("SkinsNew", t);
    made->buttonSkills = Button("Skills", t);
    made->containerSkillsIndicator = Child("SkillsBadge", t);
    made->labelSkillsIndicator = LabelChild("Points", made->containerSkillsIndicator->GetTransform());
    made->buttonSpecialEvents = Button("SpecialEvents", t);
    made->containerSpecialEventsIndicator = Child("SpecialEventsBadge", t);
    made->labelSpecialEventsIndicator = LabelChild("Mark", made->containerSpecialEventsIndicator->GetTransform());
    made->buttonMissions = Button("Missions", t);
    made->containerMissionsIndicator = Child("MissionsBadge", t);
    made->labelMissionsIndicator = LabelChild("Mark", made->containerMissionsIndicator->GetTransform());
    made->buttonEvent = Button("Event", t);
    made->buttonEventIcon = ::Engine::GameObject::Create("EventIcon", t)->AddComponent<::Engine::Sprite>();
    made->buttonEventIcon->SetSprite(::Engine::SpriteCollection::Get(kIcons), "Unset");
    made->buttonArenaBattle = Button("StoryMap", t);
    made->buttonQuickmatch = Button("PvP", t);
    made->buttonHeroValley = Button("ModesMap", t);
    made->buttonWheelOfFortune = Button("Wheel", t);
    made->containerWheelOfFortuneIndicator = Child("WheelBadge", t);
    made->labelWheelOfFortuneIndicator = LabelChild("Mark", made->containerWheelOfFortuneIndicator->GetTransform());
    made->buttonHolidayEvent = Button("Holiday", t);
    ::Engine::GameObject* grey = ::Engine::GameObject::Create("HolidayPicture", made->buttonHolidayEvent->GetTransform());
    grey->AddComponent<::Engine::Sprite>();
    made->grayscaleButtonHoliday = grey->AddComponent<SpriteGrayscale>();
    made->containerButtonHolidayParticles = Child("HolidayParticles", t);
    made->containerHolidaysTimer = Child("HolidayTimer", t);
    made->labelHolidaysTime = LabelChild("Time", made->containerHolidaysTimer->GetTransform());
    auto* clock = made->labelHolidaysTime->GetGameObject()->AddComponent<UIObjectPositionToTextMesh>();
    clock->label = made->labelHolidaysTime->GetGameObject()->GetComponent<::Engine::TextMesh>();
    clock->tSprite = Child("Clock", made->containerHolidaysTimer->GetTransform())->GetTransform();
    made->additionalBackgroundContainer = Child("HolidayBackground", t)->GetTransform();
    for (const char* name : {"Ornaments1a", "Ornaments1b"})
      made->ornamentation1Container.emplace_back(Child(name, t)->GetTransform());
    made->ornamentation2Container.emplace_back(Child("Ornaments2", t)->GetTransform());
    made->containerPvpChangeIndicator = Child("LeagueChange", t);
    made->containerModesMapIndicator = Child("ModesMapBadge", t);
    root->SetActive(true);
    return made;
  }

  // The bar's builders serve the hub's parts too.
  static ::Engine::GameObject* Child(const char* name, ::Engine::Transform* parent) {
    return TopBar::Child(name, parent)->GetGameObject();
  }
  static ::Engine::UIItem* Button(const char* name, ::Engine::Transform* parent) {
    return TopBar::ButtonChild(name, parent);
  }
  static Label* LabelChild(const char* name, ::Engine::Transform* parent) { return TopBar::LabelChild(name, parent); }
  // A hero figure: its button carries the badge of party id `id` (1 to 3).
  static ::Engine::UIItem* Figure(const char* name, int32_t id, ::Engine::Transform* parent) {
    ::Engine::UIItem* button = Button(name, parent);
    button->GetGameObject()->AddComponent<UIMenuCharacterFeedback>()->characterSlotId = id;
    return button;
  }
  // The text a label was last given directly; empty for none.
  static std::string Text(const ::Engine::Handle<Label>& label) { return TopBar::Text(label); }
  static bool Shown(const MainMenuController::Object& object) { return object && object->ActiveSelf(); }

  // The kind of the request at the head of the queue, or Count.
  EnumPopup Queued() const { return popups->Queue().empty() ? EnumPopup::Count : popups->Queue().front().PopupType; }
  template <class Arguments>
  const Arguments* QueuedArguments() const {
    return popups->Queue().empty() ? nullptr : popups->Queue().front().ArgumentsAs<Arguments>();
  }
  // Forgets the queue (giving back the levels its requests hold), the
  // mentor's words and every lock, and puts the top bar back in full.
  void Forget() {
    popups->Clear();
    mentor->DisableMentor();
    mentor->currentText.clear();
    mentor->currentTutorialStep = EnumTutorialStep::Count;
    back->ForceUnlock();
    bar->tweens->KillTweens();
    bar->tweens->InHudFullInstantly();
  }

  static constexpr Highlight kHighlights[] = {
      &UITutorialElementsManager::buttonArenaBattle,   &UITutorialElementsManager::buttonQuickmatch,
      &UITutorialElementsManager::buttonSkills,        &UITutorialElementsManager::buttonSkin,
      &UITutorialElementsManager::buttonSpecialEvents, &UITutorialElementsManager::buttonHeroValley,
      &UITutorialElementsManager::buttonCharacter1,    &UITutorialElementsManager::buttonCharacter2,
      &UITutorialElementsManager::buttonCharacter3};

  ::Engine::TestHost host{{.frameTime = kFrame}};
  ShippedCoreHost core{host};
  RemoteParametersFake remote;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  MentorController* mentor = nullptr;
  UITutorialElementsManager* elements = nullptr;
  std::optional<TopBar> bar;
  MainMenuController* hub = nullptr;
};

}  // namespace Quenthal::Testing
