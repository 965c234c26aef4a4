#include "screens/clans/ClanWarsInfoPopupController.h"

#include "app/popups/PopupController.h"

namespace Quenthal {

void ClanWarsInfoPopupController::Setup(const std::string& shownCategory) {
  ++setupCount;
  category = shownCategory;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &ClanWarsInfoPopupController::SetBackButtonAction);
}

void ClanWarsInfoPopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
