#include "screens/hub/TopHUDController.h"

namespace Quenthal {

TopHUDController::TopHUDController() = default;

TopHUDController::~TopHUDController() = default;

void TopHUDController::Clear() { isVisibleInHub = false; }

void TopHUDController::EnableCurrencyButtons() {
  for (const auto& button : currencyButtons)
    if (auto* item = button.Get()) item->SetEnabled(true);
}

}  // namespace Quenthal
