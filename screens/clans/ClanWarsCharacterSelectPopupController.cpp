#include "screens/clans/ClanWarsCharacterSelectPopupController.h"

#include "app/popups/PopupController.h"
#include "screens/clans/ClanWarsEntryController.h"

namespace Quenthal {

void ClanWarsCharacterSelectPopupController::Setup(::Engine::Handle<ClanWarsEntryController> entry) {
  ++setupCount;
  entryController = entry;
  if (auto* popup = GetComponent<PopupController>())
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &ClanWarsCharacterSelectPopupController::SetBackButtonAction);
}

void ClanWarsCharacterSelectPopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
