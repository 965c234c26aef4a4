#include "screens/crafting/PotionsCollectedPopupController.h"

#include "app/popups/PopupController.h"
#include "screens/crafting/UICreatedPotionsController.h"

namespace Quenthal {

void PotionsCollectedPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void PotionsCollectedPopupController::Setup() {
  HookBackButton();
  if (auto* list = createdPotionsController.Get()) list->PopulateScroll();
}

void PotionsCollectedPopupController::InitiateHidePopup() {
  if (auto* popup = GetComponent<PopupController>()) popup->HideClick();
}

}  // namespace Quenthal
