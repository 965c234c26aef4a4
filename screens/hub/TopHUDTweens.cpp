#include "screens/hub/TopHUDTweens.h"

#include <string>

#include "core/logging/Log.h"

namespace Quenthal {

TopHUDTweens::TopHUDTweens() = default;

TopHUDTweens::~TopHUDTweens() = default;

void TopHUDTweens::EnableTopHudElements() {
  if (auto* elements = topHudElements.Get()) elements->SetActive(true);
}

void TopHUDTweens::TweenHUD(EnumTopHudTweenMode mode) {
  if (mode == EnumTopHudTweenMode::ShowFull) {
    // Debt: the bar shows at once; its slide comes with the top HUD.
    EnableTopHudElements();
    return;
  }
  ::Orvandel::Log::Warning([&] {
    return "TopHUDTweens: tween mode " + std::to_string(static_cast<int32_t>(mode)) + " is not known; nothing moves";
  });
}

void TopHUDTweens::DisableCurrencyRubies() {
  if (auto* rubies = currencyRubies.Get()) rubies->SetActive(false);
}

void TopHUDTweens::DisableCurrencySharedCurrency() {
  if (auto* shared = currencySharedCurrency.Get()) shared->SetActive(false);
}

}  // namespace Quenthal
