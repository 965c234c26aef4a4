#include "screens/heroes/CharactersSelectionPopupController.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/utils/CharactersManager.h"
#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void CharactersSelectionTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void CharactersSelectionPopupController::Setup(EnumClass characterSelected) {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
  if (characterSelected != EnumClass::Count) {
    selectedCharacter = characterSelected;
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
  // The hero tutorial takes the screen over from here; its black-out comes
  // with the tutorial.
  if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
}

}  // namespace Quenthal
