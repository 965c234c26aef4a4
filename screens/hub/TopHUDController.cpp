#include "screens/hub/TopHUDController.h"

namespace Quenthal {

TopHUDController::TopHUDController() = default;

TopHUDController::~TopHUDController() = default;

// The friends notification itself comes with the friends list.
void TopHUDController::Refresh() { ++refreshCount_; }

void TopHUDController::Clear() { isVisibleInHub = false; }

void TopHUDController::DisableDiamondsButton(bool disableColliderOnly, bool disablePlusSign) {
  ++disableDiamondsButtonCount_;
  lastDiamondsButtonRequest_ = {disableColliderOnly, disablePlusSign};
}

}  // namespace Quenthal
