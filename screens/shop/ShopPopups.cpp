// The openers and presenting steps of the shop screens: the shop, the
// special offer, the double-diamonds offer and the free-diamonds incentive.

#include "screens/shop/ShopPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopIncentivePopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreen;
using PopupOpeners::ShowFreshScreenWithEntry;
using PopupOpeners::VisibleOrAnimating;

}  // namespace

// ---- Shop -----------------------------------------------------------------------------

void VARNPopupManager::ShowShop(EnumShopLocation popupLocation, EnumShopStartingTab startingTab, EnumShopCause cause,
                                bool executeCharacterTweens, Action callback, Action callbackHide, bool boostPopup) {
  // A request made while the shop is visible or animating is dropped whole: nothing is queued and
  // neither callback is called.
  if (VisibleOrAnimating(Shop)) return;
  // Opening is deferred: the arguments are packed into a request by value, and showShopPopup does
  // the work when the queue runs it.
  addPopupToQueue(EnumPopup::Shop,
                  request(&VARNPopupManager::showShopPopup,
                          ShopPopupRequest{popupLocation, startingTab, cause, executeCharacterTweens, boostPopup},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showShopPopup(const ShopPopupRequest& request, Action callback, Action callbackHide) {
  // With KeepShopAlive on, the shop from the last showing is used again; an empty handle, as on
  // the first opening, falls through to making a new one.
  PopupController* popup = KeepShopAlive ? Shop.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Shop);
    if (!popup) return;
  }
  // A kept shop is set up again too: its set-up is what marks it shown and
  // opens the tab asked for, or the queue would wait for it for good.
  auto* shop = popup->GetComponent<ShopPopupController>();
  // Set-up comes before presentPopup so that the location, tab and cause of this opening are in
  // place when the showing starts, not those a kept shop had last time.
  if (shop)
    shop->Setup(request.popupLocation, request.startingTab, request.cause, request.executeCharacterTweens,
                request.boostPopup);
  // A kept shop takes a new depth too, since popups opened since its last showing may have moved
  // the depth on.
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  // Without a shop screen nothing would mark the popup shown: its own show does.
  Action onShown = shop ? callback : standardOnShown(popup, callback);
  // Only callbackHide is moved; callback was already copied into onShown, either bare or wrapped
  // by the standard step.
  presentPopup(popup, onShown, standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
  // This handle is what the check in ShowShop and the reuse above look at, so it has to follow the
  // popup actually presented.
  Shop = popup;
  // Without KeepShopAlive the popup goes when it hides, and the next opening builds a fresh one.
  if (!KeepShopAlive) popup->DestroyOnHide = true;
}

// ---- Offers ---------------------------------------------------------------------------

void VARNPopupManager::ShowNewSpecialOfferPopup(EnumSpecialOffers specialOfferType, bool hideWithParticles,
                                                Action callback, Action callbackHide) {
  // The check covers this offer's own popup only; an open double offer does not stop the request.
  if (VisibleOrAnimating(NewSpecialOfferPopup)) return;
  addPopupToQueue(EnumPopup::NewSpecialOffer,
                  request(&VARNPopupManager::showNewSpecialOfferPopup,
                          NewSpecialOfferPopupRequest{specialOfferType, hideWithParticles}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showNewSpecialOfferPopup(const NewSpecialOfferPopupRequest& request, Action,
                                                Action callbackHide) {
  // The set-up lambda holds request by reference, so it has to run before this call returns. The
  // same goes for the other screens shown below.
  ShowFreshScreenWithEntry<NewSpecialOfferPopupController>(
      *this, {EnumPopup::NewSpecialOffer, newDepth(), {}, std::move(callbackHide)},
      [&](NewSpecialOfferPopupController& c) { c.Setup(request.specialOfferType, request.hideWithParticles); },
      ScreenIn);
}

void VARNPopupManager::ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes diamondPackType, int32_t previousQuantity,
                                                   Action callback, Action callbackHide) {
  // As with the shop, a repeat request while this offer is on screen is dropped together with its
  // callbacks.
  if (VisibleOrAnimating(DoubleSpecialOfferPopup)) return;
  addPopupToQueue(EnumPopup::DoubleSpecialOffer,
                  request(&VARNPopupManager::showDoubleSpecialOfferPopup,
                          DoubleSpecialOfferPopupRequest{diamondPackType, previousQuantity}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showDoubleSpecialOfferPopup(const DoubleSpecialOfferPopupRequest& request, Action,
                                                   Action callbackHide) {
  ShowFreshScreenWithEntry<DoubleSpecialOfferPopupController>(
      *this, {EnumPopup::DoubleSpecialOffer, newDepth(), {}, std::move(callbackHide)},
      [&](DoubleSpecialOfferPopupController& c) { c.Setup(request.diamondPackType, request.previousQuantity); },
      ScreenIn);
}

void VARNPopupManager::ShowShopIncentivePopup(int32_t freeDiamondsQuantity, Action callback, Action callbackHide) {
  // There is no visibility check here, unlike the other openers, so each call hands a request to
  // the queue even while an incentive is showing.
  addPopupToQueue(EnumPopup::ShopIncentive,
                  request(&VARNPopupManager::showShopIncentivePopup, ShopIncentivePopupRequest{freeDiamondsQuantity},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showShopIncentivePopup(const ShopIncentivePopupRequest& request, Action callback,
                                              Action callbackHide) {
  // The shown step is passed as a function because standardOnShown needs the popup, which does not
  // exist until ShowFreshScreen has made it. That step also carries the opener's callback.
  ShowFreshScreen<ShopIncentivePopupController>(
      *this, {EnumPopup::ShopIncentive, newDepth(), {}, std::move(callbackHide)},
      [&](ShopIncentivePopupController& c) { c.Setup(request.freeDiamondsQuantity); },
      [&](PopupController* popup, ShopIncentivePopupController*) { return standardOnShown(popup, callback); });
}

}  // namespace Quenthal
