#include "screens/fight_entry/PanelPopupTweens.h"

#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

::Engine::LockToken PanelEntrance::Hold(const char* popupName) {
  return VARNBackButtonManager::Hold(std::string("popup ") + popupName + ": entrance");
}

void PanelEntrance::End(::Engine::LockToken& entranceLock, PopupController* popup) {
  SharedManager::EnableUiInput();
  entranceLock.Release();
  // What the opener handed to the popup's request, if anything.
  if (popup) popup->ReleaseEntranceLocks();
}

}  // namespace Quenthal
