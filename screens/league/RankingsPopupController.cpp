#include "screens/league/RankingsPopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void RankingsPopupController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &RankingsPopupController::SetBackButtonAction);
}

void RankingsPopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
