#include "screens/clans/ClanChooseRegionController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void ClanChooseRegionController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &ClanChooseRegionController::SetBackButtonAction);
}

void ClanChooseRegionController::FinishSetup() { ++finishSetupCount; }

void ClanChooseRegionController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
