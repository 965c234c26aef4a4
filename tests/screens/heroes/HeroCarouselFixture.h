#pragma once
// The hero selection screen with its carousel as the popup manager shows it:
// the shipped core and texts, the popup framework with the game's templates,
// the central state with the hub's three figures, the tutorial, and a roster
// whose prices, currencies and tutorial flags each test sets. Tests tap the
// slots and buttons as a player would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/popups/SystemPopups.h"
#include "balance/utils/CharactersManager.h"
#include "combat/rig/SkeletonController.h"
#include "state/events/Event_Manager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/CharactersSelectionPopupController.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/heroes/UICharactersSelectorSlot.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/ShopPopups.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal::HeroCarouselTests {

using Carousel = UICharactersSelector;
using Slot = UICharactersSelectorSlot;
using State = EnumCharacterState;
using N = EnumTutorialNewCharacters;

// A roster record's unlock terms: currency 0 diamonds, 1 gold, 2 event crystals.
struct Terms {
  int32_t cost = 5000;
  int32_t currencyType = 1;
  bool selectableInTutorial = false;
};

class HeroCarouselFixture : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    Engine::GameObject::Create("ExponeaManager")->AddComponent<ExponeaManager>();
    Engine::GameObject* inventory = Engine::GameObject::Create("Inventory");
    inventory->AddComponent<PopupController>();
    inventory->AddComponent<InventoryPopupControllerNew>();
    rigs.emplace();
    shared = rigs->shared;
    Step();
    tutorial->currentTutorialNewCharacters = N::Finished;
    tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
    InventoryPopupControllerNew::currentCharacterSlot = 0;
    // Every hero for gold at 5000 unless a test says otherwise; the first
    // three in the party.
    for (int c = 0; c < static_cast<int>(EnumClass::Count); ++c) SetTerms(static_cast<EnumClass>(c), {});
    Testing::SetRosterStates(
        {{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    Party(EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage);
    shared->SetGold(0);
    shared->SetDiamonds(0);
    shared->SetRubies(0);
    Event_Manager::SetsharedCurrency(0);
  }
  void TearDown() override {
    popups->Clear();
    Engine::Tweens::KillAll();
    PopupFixture::TearDown();
    Orvandel::Core::Reset();
  }

  static void SetTerms(EnumClass hero, Terms terms) {
    CharacterInfo& record = CharactersManager::GetCharacterInfo(hero);
    record.cost = terms.cost;
    record.currencyType = terms.currencyType;
    record.isSelectableInTutorial = terms.selectableInTutorial;
  }
  // The party slots hold these heroes, and the hub figures show them.
  void Party(EnumClass first, EnumClass second, EnumClass third) {
    CharactersManager::ChangeFirstCharacter(first);
    CharactersManager::ChangeSecondCharacter(second);
    CharactersManager::ChangeThirdCharacter(third);
    const EnumClass heroes[] = {first, second, third};
    for (size_t i = 0; i < 3; ++i) rigs->figures[i]->Skeleton->Type = heroes[i];
  }

  // The screen as the popup manager shows it, once its entrance is over.
  Carousel* Open(EnumClass hero) {
    // Closing after the tutorial brings the hero inventory back: each
    // opening starts from an empty stack.
    popups->Clear();
    Step();
    popups->ShowCharactersSelectionPopup(hero);
    Settle();
    StepSeconds(1);
    screen = Front() ? Front()->GetComponent<CharactersSelectionPopupController>() : nullptr;
    return screen ? screen->charactersSelector.Get() : nullptr;
  }
  static Slot* SlotOf(Carousel* carousel, EnumClass hero) {
    for (const auto& slot : carousel->charactersSlots)
      if (slot && slot->currentClassInSlot == hero) return slot.Get();
    return nullptr;
  }
  // Taps the hero's slot and lets the preview change end.
  void Preview(Carousel* carousel, EnumClass hero) {
    Slot* slot = SlotOf(carousel, hero);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->buttonSelect);
    slot->buttonSelect->SimulateClick();
    StepSeconds(0.5);
  }
  void Tap(const Engine::Handle<Engine::UIItem>& button, double settle = 0.5) {
    ASSERT_TRUE(button);
    button->SimulateClick();
    StepSeconds(settle);
  }
  template <class T>
  static bool Shown(const Engine::Handle<T>& component) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
      return component && component->ActiveInHierarchy();
    else
      return component && component->GetGameObject()->ActiveInHierarchy();
  }
  static std::string Text(const Engine::Handle<Carousel::Label>& label) {
    return label ? label->labelController.nonLocalizedText : std::string("<none>");
  }
  static std::string SpriteName(const Engine::Handle<Engine::Sprite>& sprite) {
    return sprite ? std::string(sprite->SpriteName()) : std::string("<none>");
  }
  // The confirmation popups asked for and not shown yet, by body.
  std::vector<std::string> QueuedBodies() const {
    std::vector<std::string> bodies;
    for (const PopupAction& request : popups->Queue()) {
      if (const auto* info = request.ArgumentsAs<InformationPopupRequest>()) bodies.push_back(info->body);
      if (const auto* confirm = request.ArgumentsAs<ConfirmationPopupRequest>()) bodies.push_back(confirm->body);
    }
    return bodies;
  }
  const ShopPopupRequest* QueuedShop() const {
    for (const PopupAction& request : popups->Queue())
      if (const auto* shop = request.ArgumentsAs<ShopPopupRequest>()) return shop;
    return nullptr;
  }

  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake remote;
  std::optional<Testing::HeroRigs> rigs;
  SharedManager* shared = nullptr;
  TutorialManager* tutorial = nullptr;
  CharactersSelectionPopupController* screen = nullptr;
};

}  // namespace Quenthal::HeroCarouselTests
