// The openers and presenting steps of the chest and shop screens: the chest
// odds, the chest opening, the free rewards, the shop, the special offer,
// the double-diamonds offer and the free-diamonds incentive. Parameters
// travel in the order each opener packs them.
//
// The chest opening chains the bought chests still pending: when one hides
// and the pending list has shrunk since it was asked for, the last pending
// chest opens next, force-added because the hiding popup is still on the
// visible stack. The caller's callbackHide runs once, after the last chest.

#include <utility>

#include "app/popups/PopupAction.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/openers/OpenerSteps.h"
#include "combat/records/StoryManager.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "screens/shop/DoubleSpecialOfferPopupController.h"
#include "screens/shop/NewSpecialOfferPopupController.h"
#include "screens/shop/ShopIncentivePopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShowFreshScreen;
using PopupOpeners::ShownThenEntry;
using PopupOpeners::VisibleOrAnimating;
using Direction = ScreenTweens::EnumTweenDirection;

// Index of the pending-list size a chained chest request carries after the
// opener's six values; -1 (or absent) for a request of the game's own.
constexpr size_t kPendingAtChainIndex = 6;


}  // namespace

// ---- Chest odds -----------------------------------------------------------------------

void VARNPopupManager::ShowChestInfoPopup(EnumChestType chest, bool forceOpenNow, Action callback,
                                          Action callbackHide) {
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  if (VisibleOrAnimating(ChestInfoPopup)) return;
  addPopupToQueue(EnumPopup::ChestInfo,
                  request(&VARNPopupManager::showChestInfoPopup, std::move(callback), std::move(callbackHide), {},
                          {chest, forceOpenNow}),
                  false);
}

void VARNPopupManager::showChestInfoPopup(Action callback, ActionList, ParameterList parameters,
                                          Action callbackHide) {
  const auto chest = Param<EnumChestType>(parameters, 0, EnumChestType::Regular);
  const bool forceOpenNow = Param<bool>(parameters, 1);
  ShowFreshScreen<ChestInfoPopupController>(
      *this, EnumPopup::ChestInfo, newDepth(), std::move(callbackHide),
      [&](ChestInfoPopupController& c) { c.Setup(chest, forceOpenNow); },
      [&](PopupController* popup, ChestInfoPopupController*) { return standardOnShown(popup, callback); });
}

// ---- Chest opening --------------------------------------------------------------------

void VARNPopupManager::ShowChestOpen(EnumChestType chestType, Action callback, Action callbackHide, bool isBought,
                                     bool isFromGame, bool isChampionsChest, int32_t arenaLevel,
                                     bool forceAddToQueue) {
  requestChestOpen(chestType, std::move(callback), std::move(callbackHide), isBought, isFromGame, isChampionsChest,
                   arenaLevel, forceAddToQueue, -1);
}

void VARNPopupManager::requestChestOpen(EnumChestType chestType, Action callback, Action callbackHide,
                                        bool isBought, bool isFromGame, bool isChampionsChest, int32_t arenaLevel,
                                        bool forceAddToQueue, int32_t pendingAtChain) {
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) {
    // Nothing opens; the caller hears its chest is done.
    callback.InvokeIfSet();
    callbackHide.InvokeIfSet();
    return;
  }
  if (IsDroppedAsDuplicate(EnumPopup::OpenChest, forceAddToQueue)) return;
  const int32_t level = arenaLevel == 0 ? StoryManager::LastPassedLevelMain_ForRewards : arenaLevel;
  PopupAction made = request(&VARNPopupManager::showChestOpenPopup, callback, std::move(callbackHide), {},
                             {chestType, callback, isBought, isFromGame, isChampionsChest, level, pendingAtChain});
  // A chained chest keeps the key locked from the hide of the one before;
  // the lock travels with the request, so a Clear releases it too.
  if (pendingAtChain >= 0) made.Hold(VARNBackButtonManager::Hold("OpenChest request: chained chest"));
  addPopupToQueue(EnumPopup::OpenChest, std::move(made), forceAddToQueue);
}

void VARNPopupManager::showChestOpenPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::OpenChest);
  if (!popup) return;
  // Released by the chest's entry animation; counted with the request, so
  // an entrance cut short releases it with the others.
  holdForTakenRequest(VARNBackButtonManager::Hold("popup OpenChest: entrance"));
  auto* controller = popup->GetComponent<ChestOpenPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller) {
    controller->PrepareChest(Param<EnumChestType>(parameters, 0, EnumChestType::Regular),
                             Param<Action>(parameters, 1), Param<bool>(parameters, 2), Param<bool>(parameters, 3),
                             Param<bool>(parameters, 4), Param<int32_t>(parameters, 5));
    controller->Setup();
  }
  const int32_t pendingAtChain = Param<int32_t>(parameters, kPendingAtChainIndex, -1);

  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle handle(popup);
  Action onHidden([self, handle, callbackHide, pendingAtChain] {
    const auto pending = SharedManager::specialOffertChestSave();
    const auto size = static_cast<int32_t>(pending.size());
    // A chained chest that hid without using up its entry would open the
    // same chest for ever: the chain stops there.
    const bool chainMovedOn = pendingAtChain < 0 || size < pendingAtChain;
    // A refused chain reports to callbackHide through the gate's answer.
    if (self && !pending.empty() && chainMovedOn)
      self->requestChestOpen(static_cast<EnumChestType>(pending.back()), {}, callbackHide, true, false, false, 0,
                             true, size);
    else
      callbackHide.InvokeIfSet();
    if (self) self->hidePopupFinished(handle.Get());
  });
  presentPopup(popup,
               ShownThenEntry(*this, popup, controller,
                              [](ChestOpenPopupTweens& t) { t.TweenPopup(Direction::In); }),
               onHidden, standardWhileHide(popup));
}

// ---- Free rewards ---------------------------------------------------------------------

void VARNPopupManager::ShowFreeRewardsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::FreeRewards,
                  request(&VARNPopupManager::showFreeRewardsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showFreeRewardsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowFreshScreen<FreeRewardsPopupController>(
      *this, EnumPopup::FreeRewards, newDepth(), std::move(callbackHide), [](FreeRewardsPopupController& c) { c.Setup(); },
      [&](PopupController* popup, FreeRewardsPopupController* c) {
        return ShownThenEntry(*this, popup, c, [](FreeRewardsPopupTweens& t) { t.TweenPopup(Direction::In); });
      });
}

// ---- Shop -----------------------------------------------------------------------------

void VARNPopupManager::ShowShop(ShopPopupController::PopupLocation popupLocation,
                                ShopPopupController::StartingTab startingTab, ShopPopupController::Cause cause,
                                bool executeCharacterTweens, Action callback, Action callbackHide, bool boostPopup) {
  if (VisibleOrAnimating(Shop)) return;
  addPopupToQueue(EnumPopup::Shop,
                  request(&VARNPopupManager::showShopPopup, std::move(callback), std::move(callbackHide), {},
                          {popupLocation, startingTab, executeCharacterTweens, cause, boostPopup}),
                  false);
}

void VARNPopupManager::showShopPopup(Action callback, ActionList, ParameterList parameters, Action callbackHide) {
  PopupController* popup = KeepShopAlive ? Shop.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Shop);
    if (!popup) return;
  }
  // A kept shop is set up again too: its set-up is what marks it shown and
  // opens the tab asked for, or the queue would wait for it for good.
  auto* shop = popup->GetComponent<ShopPopupController>();
  if (shop)
    shop->Setup(Param<ShopPopupController::PopupLocation>(parameters, 0, ShopPopupController::PopupLocation::Popup),
                Param<ShopPopupController::StartingTab>(parameters, 1, ShopPopupController::StartingTab::Diamonds),
                Param<ShopPopupController::Cause>(parameters, 3, ShopPopupController::Cause::No_gems),
                Param<bool>(parameters, 2), Param<bool>(parameters, 4));
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  // Without a shop screen nothing would mark the popup shown: its own show does.
  Action onShown = shop ? callback : standardOnShown(popup, callback);
  presentPopup(popup, onShown, standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
  Shop = popup;
  if (!KeepShopAlive) popup->DestroyOnHide = true;
}

// ---- Offers ---------------------------------------------------------------------------

void VARNPopupManager::ShowNewSpecialOfferPopup(EnumSpecialOffers specialOfferType, bool hideWithParticles,
                                                Action callback, Action callbackHide) {
  if (VisibleOrAnimating(NewSpecialOfferPopup)) return;
  addPopupToQueue(EnumPopup::NewSpecialOffer,
                  request(&VARNPopupManager::showNewSpecialOfferPopup, std::move(callback), std::move(callbackHide),
                          {}, {specialOfferType, hideWithParticles}),
                  false);
}

void VARNPopupManager::showNewSpecialOfferPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto offer = Param<EnumSpecialOffers>(parameters, 0, EnumSpecialOffers::welcomeOfferSmall);
  const bool withParticles = Param<bool>(parameters, 1);
  ShowFreshScreen<NewSpecialOfferPopupController>(
      *this, EnumPopup::NewSpecialOffer, newDepth(), std::move(callbackHide),
      [&](NewSpecialOfferPopupController& c) { c.Setup(offer, withParticles); },
      [&](PopupController* popup, NewSpecialOfferPopupController* c) {
        return ShownThenEntry(*this, popup, c, [](NewSpecialOfferPopupTweens& t) { t.TweenScreen(Direction::In); });
      });
}

void VARNPopupManager::ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes diamondPackType, int32_t previousQuantity,
                                                   Action callback, Action callbackHide) {
  if (VisibleOrAnimating(DoubleSpecialOfferPopup)) return;
  addPopupToQueue(EnumPopup::DoubleSpecialOffer,
                  request(&VARNPopupManager::showDoubleSpecialOfferPopup, std::move(callback),
                          std::move(callbackHide), {}, {diamondPackType, previousQuantity}),
                  false);
}

void VARNPopupManager::showDoubleSpecialOfferPopup(Action, ActionList, ParameterList parameters,
                                                   Action callbackHide) {
  const auto pack = Param<EnumDiamondPackTypes>(parameters, 0, EnumDiamondPackTypes::small);
  const int32_t previous = Param<int32_t>(parameters, 1);
  ShowFreshScreen<DoubleSpecialOfferPopupController>(
      *this, EnumPopup::DoubleSpecialOffer, newDepth(), std::move(callbackHide),
      [&](DoubleSpecialOfferPopupController& c) { c.Setup(pack, previous); },
      [&](PopupController* popup, DoubleSpecialOfferPopupController* c) {
        return ShownThenEntry(*this, popup, c,
                              [](DoubleSpecialOfferPopupTweens& t) { t.TweenScreen(Direction::In); });
      });
}

void VARNPopupManager::ShowShopIncentivePopup(int32_t freeDiamondsQuantity, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ShopIncentive,
                  request(&VARNPopupManager::showShopIncentivePopup, std::move(callback), std::move(callbackHide), {},
                          {freeDiamondsQuantity}),
                  false);
}

void VARNPopupManager::showShopIncentivePopup(Action callback, ActionList, ParameterList parameters,
                                              Action callbackHide) {
  const int32_t quantity = Param<int32_t>(parameters, 0);
  ShowFreshScreen<ShopIncentivePopupController>(
      *this, EnumPopup::ShopIncentive, newDepth(), std::move(callbackHide),
      [&](ShopIncentivePopupController& c) { c.Setup(quantity); },
      [&](PopupController* popup, ShopIncentivePopupController*) { return standardOnShown(popup, callback); });
}

}  // namespace Quenthal
