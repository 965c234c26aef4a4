// The shop's opener. Only one shop at a time: nothing is queued while the
// kept shop is visible or animating. Parameters travel in the order the
// opener packs them: location, tab, cause, character tweens, boost offer.

#include <utility>

#include "app/popups/PopupAction.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/shop/ShopPopupController.h"

namespace Quenthal {

void VARNPopupManager::ShowShop(ShopPopupController::PopupLocation popupLocation,
                                ShopPopupController::StartingTab startingTab, ShopPopupController::Cause cause,
                                bool executeCharacterTweens, Action callback, Action callbackHide, bool boostPopup) {
  if (PopupController* kept = Shop.Get(); kept && (kept->IsVisible() || kept->IsWhileAnimation())) return;
  addPopupToQueue(EnumPopup::Shop,
                  request(&VARNPopupManager::showShopPopup, std::move(callback), std::move(callbackHide), {},
                          {popupLocation, startingTab, cause, executeCharacterTweens, boostPopup}),
                  false);
}

void VARNPopupManager::showShopPopup(Action callback, ActionList, ParameterList parameters, Action callbackHide) {
  PopupController* popup = KeepShopAlive ? Shop.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Shop);
    if (!popup) return;
  }
  if (auto* shop = popup->GetComponent<ShopPopupController>()) {
    shop->Setup(Param<ShopPopupController::PopupLocation>(parameters, 0, ShopPopupController::PopupLocation::Popup),
                Param<ShopPopupController::StartingTab>(parameters, 1, ShopPopupController::StartingTab::Diamonds),
                Param<ShopPopupController::Cause>(parameters, 2, ShopPopupController::Cause::No_gems),
                Param<bool>(parameters, 3), Param<bool>(parameters, 4));
  }
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
  if (!KeepShopAlive) popup->DestroyOnHide = true;
  Shop = popup;
}

}  // namespace Quenthal
