#include "screens/crafting/TalismansSelectionPopupController.h"

#include "app/popups/PopupController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"

namespace Quenthal {

void TalismansSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void TalismansSelectionPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    popup->SubscribeToOnHideOnce(
        ::Engine::Delegate<void()>::Bind(this, &TalismansSelectionPopupController::OnPopupHide));
}

void TalismansSelectionPopupController::OnPopupHide() {
  if (InventoryPopupControllerNew::IsOpen()) InventoryPopupControllerNew::Instance()->SetupTalismanView();
}

}  // namespace Quenthal
