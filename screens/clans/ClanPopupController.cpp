#include "screens/clans/ClanPopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void ClanPopupController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction = PopupController::Action::Bind(this, &ClanPopupController::SetBackButtonAction);
}

void ClanPopupController::SetBackButtonAction() { ++backActionSetups; }

void ClanPopupController::SetupFinished() { ++setupFinished; }

}  // namespace Quenthal
