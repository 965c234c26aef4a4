#include "screens/heroes/CharactersSelectionPopupController.h"

#include <algorithm>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/utils/CharactersManager.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

void CharactersSelectionTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void CharactersSelectionPopupController::Setup(EnumClass characterSelected) {
  HookBackButton();
  if (const TutorialManager* tutorial = TutorialManager::Instance())
    stepOnOpen_ = static_cast<int32_t>(static_cast<EnumTutorialNewCharacters>(tutorial->currentTutorialNewCharacters));
  if (auto* popup = GetComponent<PopupController>()) {
    // The choice first: the hub that slides back in reads the track it moved.
    popup->SubscribeToOnHideOnce(
        PopupController::Action::Bind(this, &CharactersSelectionPopupController::ChooseOnClose));
    MainMenuTweens::TweenInWhenHidden(*popup);
  }
  if (characterSelected != EnumClass::Count) {
    selectedCharacter = characterSelected;
    OpenCarousel();
    return;
  }
  selectedCharacter = EnumClass::Count;
  for (EnumClass candidate : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Assassin,
                              EnumClass::Spearman, EnumClass::Paladin, EnumClass::Shinobi}) {
    if (CharactersManager::GetCharacterState(candidate) == 0) {
      selectedCharacter = candidate;
      break;
    }
  }
  OpenCarousel();
  // The hero tutorial takes the screen over from here; its black-out comes
  // with the tutorial.
  if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
}

void CharactersSelectionPopupController::OpenCarousel() {
  UICharactersSelector* carousel = charactersSelector.Get();
  if (!carousel) return;
  // With no hero left to unlock, the party slot's own hero is shown.
  EnumClass start = selectedCharacter;
  if (start == EnumClass::Count)
    if (const SharedManager* shared = SharedManager::Instance()) {
      const auto& figure = shared->PlayerUI[static_cast<size_t>(
          std::clamp(InventoryPopupControllerNew::currentCharacterSlot, 0, 2))];
      if (figure) start = figure->HeroClass();
    }
  carousel->SetStartingCharacter(start);
  carousel->SetCharacterPreview();
}

void CharactersSelectionPopupController::InitiateHidePopup() {
  if (auto* popup = GetComponent<PopupController>()) popup->HideClick();
}

void CharactersSelectionPopupController::ChooseOnClose() {
  using N = EnumTutorialNewCharacters;
  TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  const N step = tutorial->currentTutorialNewCharacters;
  // The carousel already chose and moved the track on.
  if (static_cast<int32_t>(step) != stepOnOpen_) return;
  if (step != N::FirstCharacterChose && step != N::SecondCharacterChose && step != N::ThirdCharacterChose) return;
  if (selectedCharacter != EnumClass::Count) {
    const EnumClass chosen = selectedCharacter;
    if (!CharactersManager::CheckIfClassIsUnlocked(chosen))
      CharactersManager::SetCharacterAsUnlocked(chosen, false, 0, false, "charactersSelectior");
    UICharactersSelector::PutInPartySlot(chosen, InventoryPopupControllerNew::currentCharacterSlot);
    CharactersManager::SaveCharacterInfo();
    if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  }
  UICharactersSelector::AdvanceHeroChoice(step);
}

}  // namespace Quenthal
