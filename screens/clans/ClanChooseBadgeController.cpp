#include "screens/clans/ClanChooseBadgeController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void ClanChooseBadgeController::Setup() {
  ++setupCount;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &ClanChooseBadgeController::SetBackButtonAction);
}

void ClanChooseBadgeController::FinishSetup() { ++finishSetupCount; }

void ClanChooseBadgeController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
