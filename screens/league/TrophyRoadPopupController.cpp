#include "screens/league/TrophyRoadPopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void TrophyRoadPopupController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &TrophyRoadPopupController::SetBackButtonAction);
  isTweening = true;
}

void TrophyRoadPopupController::SetBackButtonAction() { ++backActionSetups; }

void TrophyRoadPopupController::InPopupFinished() {
  ++inPopupFinished;
  isTweening = false;
}

}  // namespace Quenthal
