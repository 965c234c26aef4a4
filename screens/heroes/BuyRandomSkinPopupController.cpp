#include "screens/heroes/BuyRandomSkinPopupController.h"

#include <string>

#include <utility>

namespace Quenthal {

void BuyRandomSkinPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, {}, std::move(callback));
}

void BuyRandomSkinPopupController::Setup(const UISkinDataList& offered, const std::string& priceText,
                                         ::Engine::Delegate<void()> clickAction) {
  HookBackButton();
  skins = offered;
  price = priceText;
  clickAction_ = std::move(clickAction);
  // The price stands where the skin list will.
  if (auto* popup = GetComponent<PopupController>())
    if (auto* body = popup->Body.Get()) body->SetTextDirectly(price);
}

void BuyRandomSkinPopupController::ClickBuy() { clickAction_.InvokeIfSet(); }

}  // namespace Quenthal
