#include "screens/league/PVPLastLeaguePopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void PVPLastLeaguePopupController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &PVPLastLeaguePopupController::SetBackButtonAction);
}

void PVPLastLeaguePopupController::SetBackButtonAction() { ++backActionSetups; }

void PVPLastLeaguePopupController::UpdateRank() { ++rankRequests; }

}  // namespace Quenthal
