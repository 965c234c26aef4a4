#include "screens/clans/ClanLeavePopupController.h"

#include <utility>

namespace Quenthal {

void ClanLeavePopupController::Show(Action accept) {
  acceptAction = std::move(accept);
  HookBackButton();
  confirmed = false;
}

void ClanLeavePopupController::Accept() {
  confirmed = true;
  acceptAction.InvokeIfSet();
}

}  // namespace Quenthal
