// The openers and presenting steps of the events: the special events, the
// event menu's screens and the event node summary. Every one queues without
// forcing, so each kind is dropped while one of its kind is presented,
// queued or visible. The on-shown action of each kind ends the presentation
// and then starts the screen's own entry animation, which releases whatever
// locks it takes.

#include "screens/events/EventsPopups.h"

#include <string>
#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "screens/events/EventBonusesShopPopupController.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/events/EventInfoPopupController.h"
#include "screens/events/EventCharacterSelectPopupController.h"
#include "screens/events/EventCharacterStatsPopupController.h"
#include "screens/events/EventCharacterUpgradePopupController.h"
#include "screens/events/EventMenuScreens.h"
#include "screens/events/EventStartPopupController.h"
#include "screens/events/EventSummaryPopupController.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreenWithEntry;

// A kind whose set-up takes nothing and whose entry is TweenScreen.
template <class Controller>
void PresentPlainScreen(VARNPopupManager& manager, EnumPopup kind, Action callbackHide) {
  // The depth is taken when the screen is presented, not when it was queued, so it follows the
  // order in which screens really appear.
  ShowFreshScreenWithEntry<Controller>(manager, {kind, manager.newDepth(), {}, std::move(callbackHide)}, PlainSetup,
                                       ScreenIn);
}

}  // namespace

// ---- Special events ------------------------------------------------------------------------------

void VARNPopupManager::ShowSpecialEventsPopup(int32_t popupLocation, int32_t medalsEarned, Action callback,
                                              Action callbackHide) {
  // Looks at the popup kept by the last presentation. While that one is visible or animating the
  // call ends here: nothing is queued and neither callback is passed on.
  if (PopupOpeners::VisibleOrAnimating(SpecialEventsPopup)) return;
  // The two numbers travel in the request struct, because the presenting step may run long after
  // this call has returned.
  addPopupToQueue(EnumPopup::SpecialEvents,
                  request(&VARNPopupManager::showSpecialEventsPopup,
                          SpecialEventsPopupRequest{popupLocation, medalsEarned}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSpecialEventsPopup(const SpecialEventsPopupRequest& request, Action,
                                              Action callbackHide) {
  // The request carries the location as a plain number, so the numbers callers pass must be those
  // of PopupLocation.
  const auto location = static_cast<SpecialEventsPopupController::PopupLocation>(request.popupLocation);
  // The hidden action below runs much later, when the manager may be gone, so it holds a handle
  // and not this.
  Engine::Handle<VARNPopupManager> self(this);
  PopupController* popup = presentFreshPopup(
      {EnumPopup::SpecialEvents, newDepth(), {}, std::move(callbackHide)},
      [&](PopupController& made, PresentSteps& steps) {
        auto* controller = made.GetComponent<SpecialEventsPopupController>();
        // Set up before the popup is shown, so that the entry animation starts on finished
        // content.
        if (controller) controller->Setup(location, request.medalsEarned);
        steps.onShown = PopupOpeners::ShownThenEntry(*this, &made, controller, PopupIn);
        // Wraps the hidden action already in the steps and calls it first; replacing it outright
        // would lose what was to happen on hiding. The handle is cleared afterwards, so the next
        // ShowSpecialEventsPopup does not meet the old popup.
        steps.onHidden = Action([self, onHidden = steps.onHidden] {
          onHidden();
          if (self) self->SpecialEventsPopup.Reset();
        });
      });
  // A presentation that gave no popup leaves the handle as it was.
  if (popup) SpecialEventsPopup = popup;
}

// ---- Event menu ----------------------------------------------------------------------------------

void VARNPopupManager::ShowEventStart(Action callback, Action callbackHide) {
  // The openers of the event menu follow one pattern: the public method queues a request that
  // names its private presenting method, and the screen is made only when the queue calls that
  // method.
  addPopupToQueue(EnumPopup::EventStart,
                  request(&VARNPopupManager::showEventStart, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showEventStart(Action, Action callbackHide) {
  // The kind given here has to be the one the opener queued under, since a second request is
  // dropped by comparing kinds.
  PresentPlainScreen<EventStartPopupController>(*this, EnumPopup::EventStart, std::move(callbackHide));
}

void VARNPopupManager::ShowEventInfo(const std::string& category, Action callback, Action callbackHide) {
  // The category goes along in the request, as the screen that needs it does not exist yet.
  addPopupToQueue(EnumPopup::EventInfo,
                  request(&VARNPopupManager::showEventInfo, EventInfoRequest{category}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventInfo(const EventInfoRequest& request, Action, Action callbackHide) {
  // Not a plain screen: its set-up needs the category, and it comes in with the popup entry
  // instead of the screen one. The set-up reads the request by reference, so it must run before
  // this method returns.
  ShowFreshScreenWithEntry<EventInfoPopupController>(
      *this, {EnumPopup::EventInfo, newDepth(), {}, std::move(callbackHide)},
      [&](EventInfoPopupController& screen) { screen.Setup(request.category); }, PopupIn);
}

void VARNPopupManager::ShowEventCharacterSelect(Action callback, Action callbackHide) {
  // Queued under a kind of its own, so an open statistics or upgrade screen does not cause this
  // one to be dropped.
  addPopupToQueue(EnumPopup::EventCharacterSelect,
                  request(&VARNPopupManager::showEventCharacterSelect, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterSelect(Action, Action callbackHide) {
  // The callback for hiding is moved on, not copied; it must not be used here after this call.
  PresentPlainScreen<EventCharacterSelectPopupController>(*this, EnumPopup::EventCharacterSelect,
                                                          std::move(callbackHide));
}

void VARNPopupManager::ShowEventCharacterStats(Action callback, Action callbackHide) {
  // Carries no data: the statistics are not part of the request, so the screen has to read the
  // event's state for itself when it is made.
  addPopupToQueue(EnumPopup::EventCharacterStats,
                  request(&VARNPopupManager::showEventCharacterStats, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterStats(Action, Action callbackHide) {
  PresentPlainScreen<EventCharacterStatsPopupController>(*this, EnumPopup::EventCharacterStats,
                                                         std::move(callbackHide));
}

void VARNPopupManager::ShowEventCharacterUpgrade(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventCharacterUpgrade,
                  request(&VARNPopupManager::showEventCharacterUpgrade, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCharacterUpgrade(Action, Action callbackHide) {
  // The controller type and the kind must belong together: the kind picks the template, and the
  // controller is what the entry is run on.
  PresentPlainScreen<EventCharacterUpgradePopupController>(*this, EnumPopup::EventCharacterUpgrade,
                                                           std::move(callbackHide));
}

void VARNPopupManager::ShowEventCurrencyShop(Action callback, Action callbackHide) {
  // The two shops have separate kinds, so one can wait in the queue while the other is open.
  addPopupToQueue(EnumPopup::EventCurrencyShop,
                  request(&VARNPopupManager::showEventCurrencyShop, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventCurrencyShop(Action, Action callbackHide) {
  PresentPlainScreen<EventCurrencyShopPopupController>(*this, EnumPopup::EventCurrencyShop, std::move(callbackHide));
}

void VARNPopupManager::ShowEventBonusesShop(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::EventBonusesShop,
                  request(&VARNPopupManager::showEventBonusesShop, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventBonusesShop(Action, Action callbackHide) {
  // Same path as the currency shop, with the controller and kind of the bonuses shop.
  PresentPlainScreen<EventBonusesShopPopupController>(*this, EnumPopup::EventBonusesShop, std::move(callbackHide));
}

// ---- Event node summary ----------------------------------------------------------------------------

void VARNPopupManager::ShowEventSummaryPopup(Event_Mode mode, int32_t step, Action action, Action callback,
                                             Action callbackHide) {
  auto* assets = SharedManager::AssetsManager();
  // The summary's template lies in the shared event bundle, so without the bundle or the assets
  // manager nothing is queued, and neither the action nor the callbacks are called from here.
  if (!assets || !assets->AssetBundleExist(kEventSharedBundle)) return;
  addPopupToQueue(EnumPopup::EventSummaryPopup,
                  request(&VARNPopupManager::showEventSummaryPopup,
                          EventSummaryPopupRequest{mode, step, std::move(action)}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEventSummaryPopup(const EventSummaryPopupRequest& request, Action, Action callbackHide) {
  // The bundle may have gone since the request was queued: the
  // connection-error popup then stands in, without the event's set-up or entry.
  const bool ready = GetTemplate(EnumPopup::EventSummaryPopup) != nullptr;
  // The popup keeps the summary's kind even when the connection-error template stands in, so
  // further summaries are still dropped while it is up. Only the last field, the template to use,
  // changes with ready.
  ShowFreshScreenWithEntry<EventSummaryPopupController>(
      *this,
      {EnumPopup::EventSummaryPopup, newDepth(), {}, std::move(callbackHide),
       ready ? EnumPopup::EventSummaryPopup : EnumPopup::NoInternet},
      [&](EventSummaryPopupController& screen) {
        if (ready) screen.Setup(request.mode, request.step, request.action);
      },
      [ready](auto& tweens) {
        // ready is captured by value here, unlike in the set-up, because the entry starts once the
        // screen is shown and this method may have returned by then.
        if (ready) ScreenIn(tweens);
      });
}

}  // namespace Quenthal
