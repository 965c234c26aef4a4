#include "screens/league/PVPMainViewPopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void PVPMainViewPopupController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &PVPMainViewPopupController::SetBackButtonAction);
}

void PVPMainViewPopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
