#include "screens/hub/TopHUDController.h"

namespace Quenthal {

TopHUDController::TopHUDController() = default;

TopHUDController::~TopHUDController() = default;

void TopHUDController::Clear() { isVisibleInHub = false; }

}  // namespace Quenthal
