// The openers and presenting steps of the chest screens: the chest odds,
// the chest opening and the free rewards.
//
// The chest opening chains the bought chests still pending: when one hides
// and the pending list has shrunk since it was asked for, the last pending
// chest (the oldest) opens next, force-added because the hiding popup is
// still on the visible stack. The caller's callbackHide runs once, after the last chest.

#include "screens/chests/ChestPopups.h"

#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupAction.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/StoryManager.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ShowFreshScreen;
using PopupOpeners::ShowFreshScreenWithEntry;
using PopupOpeners::VisibleOrAnimating;

}  // namespace

// ---- Chest odds -----------------------------------------------------------------------

void VARNPopupManager::ShowChestInfoPopup(EnumChestType chest, bool forceOpenNow, Action callback,
                                          Action callbackHide) {
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return;
  if (VisibleOrAnimating(ChestInfoPopup)) return;
  addPopupToQueue(EnumPopup::ChestInfo,
                  request(&VARNPopupManager::showChestInfoPopup, ChestInfoPopupRequest{chest, forceOpenNow},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showChestInfoPopup(const ChestInfoPopupRequest& request, Action callback,
                                          Action callbackHide) {
  ShowFreshScreen<ChestInfoPopupController>(
      *this, {EnumPopup::ChestInfo, newDepth(), {}, std::move(callbackHide)},
      [&](ChestInfoPopupController& c) { c.Setup(request.chest, request.forceOpenNow); },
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
  const int32_t level = arenaLevel == 0 ? StoryManager::LastPassedLevelMain_ForRewards() : arenaLevel;
  PopupAction made = request(
      &VARNPopupManager::showChestOpenPopup,
      ChestOpenPopupRequest{chestType, callback, isBought, isFromGame, isChampionsChest, level, pendingAtChain},
      callback, std::move(callbackHide));
  // A chained chest keeps the key locked from the hide of the one before;
  // the lock travels with the request, so a Clear releases it too.
  if (pendingAtChain >= 0) made.Hold(VARNBackButtonManager::Hold("OpenChest request: chained chest"));
  addPopupToQueue(EnumPopup::OpenChest, std::move(made), forceAddToQueue);
}

void VARNPopupManager::showChestOpenPopup(const ChestOpenPopupRequest& request, Action, Action callbackHide) {
  Engine::Handle<VARNPopupManager> self(this);
  presentFreshPopup(
      {EnumPopup::OpenChest, newDepth(), {}, callbackHide}, [&](PopupController& popup, PresentSteps& steps) {
        // The run-once answer the popup owes its caller (also run if it is
        // destroyed before its exit ends): this exit answers through it too.
        const Action answer = owedAnswer_.answer;
        // Released by the chest's entry animation; counted with the request, so
        // an entrance cut short releases it with the others.
        holdForTakenRequest(VARNBackButtonManager::Hold("popup OpenChest: entrance"));
        auto* controller = popup.GetComponent<ChestOpenPopupController>();
        if (controller) {
          controller->PrepareChest(request.chestType, request.callback, request.isBought, request.isFromGame,
                                   request.isChampionsChest, request.arenaLevel);
          controller->Setup();
        }
        PopupHandle handle(&popup);
        steps.onShown = PopupOpeners::ShownThenEntry(*this, &popup, controller, PopupIn);
        steps.onHidden = Action([self, handle, answer, pendingAtChain = request.pendingAtChain] {
          const auto pending = SharedManager::specialOffertChestSave();
          const auto size = static_cast<int32_t>(pending.size());
          // A chained chest that hid without using up its entry would open the
          // same chest for ever: the chain stops there.
          const bool chainMovedOn = pendingAtChain < 0 || size < pendingAtChain;
          // A refused chain reports to callbackHide through the gate's answer.
          if (self && !pending.empty() && chainMovedOn) {
            // The next chest answers the caller now: this popup owes nothing more.
            if (PopupController* hiding = handle.Get()) hiding->DropHiddenAnswer();
            self->requestChestOpen(static_cast<EnumChestType>(pending.back()), {}, answer, true, false, false, 0,
                                   true, size);
          } else {
            answer.InvokeIfSet();
          }
          if (self) self->hidePopupFinished(handle.Get());
        });
      });
}

// ---- Free rewards ---------------------------------------------------------------------

void VARNPopupManager::ShowFreeRewardsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::FreeRewards,
                  request(&VARNPopupManager::showFreeRewardsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showFreeRewardsPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<FreeRewardsPopupController>(
      *this, {EnumPopup::FreeRewards, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

}  // namespace Quenthal
