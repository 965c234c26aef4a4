#include "screens/hub/TopHUDController.h"

namespace Quenthal {

TopHUDController::TopHUDController() { instance_ = this; }

TopHUDController::~TopHUDController() {
  if (instance_ == this) instance_ = nullptr;
}

void TopHUDController::Clear() { isVisibleInHub = false; }

}  // namespace Quenthal
