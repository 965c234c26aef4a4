#include "screens/hub/TopHUDController.h"

namespace Quenthal {

// The friends notification itself comes with the friends list.
void TopHUDController::Refresh() { ++refreshCount_; }

void TopHUDController::Clear() { isVisibleInHub = false; }

}  // namespace Quenthal
