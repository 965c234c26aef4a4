#include "screens/clans/ClanLeavePopupController.h"

#include <utility>

#include "app/popups/PopupController.h"

namespace Quenthal {

void ClanLeavePopupController::Show(Action accept) {
  ++showCount;
  acceptAction = std::move(accept);
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &ClanLeavePopupController::SetBackButtonAction);
  confirmed = false;
}

void ClanLeavePopupController::Accept() {
  confirmed = true;
  acceptAction.InvokeIfSet();
}

void ClanLeavePopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
