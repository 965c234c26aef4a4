// The openers and presenting steps of the clan screens. Every kind queues
// under the duplicate rule; each presenting step places its popup by the
// depth rule, marks it DestroyOnHide, runs the feature's set-up and, after
// the standard bookkeeping of the entrance end, starts the feature's entry
// animation through the controller's tweensController. Only the leave-clan
// confirmation and the two clan-creation choosers run the caller's
// on-shown callback; the others accept it and never run it.

#include "screens/clans/ClanPopups.h"

#include <memory>
#include <string>
#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/clans/ClanChooseBadgeController.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanLeavePopupController.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanWarsCharacterSelectPopupController.h"
#include "screens/clans/ClanWarsInfoPopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PopupIn;
using PopupOpeners::PresentSteps;
using PopupOpeners::ScreenIn;
using PopupOpeners::ShowFreshScreenWithEntry;

// The two clan-creation choosers: a screen made for the presentation, set
// up; when its entrance ends the chooser's FinishSetup runs before the
// bookkeeping and the caller's callback.
template <class Chooser>
void ShowChooser(VARNPopupManager& manager, EnumPopup kind, Action callback, Action callbackHide) {
  // Everything the closure of the set-up needs comes in through its parameters, so nothing local
  // to this function has to outlive the call. Both callbacks are moved into the request and must
  // not be used here afterwards.
  manager.presentFreshPopup({kind, manager.newDepth(), std::move(callback), std::move(callbackHide)},
                            [](PopupController& popup, PresentSteps& steps) {
                              // The component is looked up on the popup just made. A popup without
                              // it is still presented, only with neither Setup nor FinishSetup
                              // run.
                              auto* chooser = popup.GetComponent<Chooser>();
                              if (chooser) chooser->Setup();
                              ::Engine::Handle<Chooser> handle(chooser);
                              // The present steps.onShown is copied into the closure before the
                              // assignment replaces it, which is what puts FinishSetup in front of
                              // it. The chooser is held by handle because the entrance ends later,
                              // when it may be gone; the earlier steps then still run, so the
                              // bookkeeping does not depend on the chooser.
                              steps.onShown = Action([handle, shown = steps.onShown] {
                                if (Chooser* live = handle.Get()) live->FinishSetup();
                                shown();
                              });
                            });
}

}  // namespace

// ---- Clan screen ------------------------------------------------------------------------

void VARNPopupManager::ShowClanPopup(Action callback, Action callbackHide) {
  // Nothing is made here: the request carries the presenting step and both callbacks, and the
  // screen is looked up or built only when showClanPopup runs.
  addPopupToQueue(EnumPopup::Clan,
                  request(&VARNPopupManager::showClanPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showClanPopup(Action, Action callbackHide) {
  // A clan screen the scene keeps is reused while it lives; it is not kept
  // from here, and it is destroyed on hide like a new one.
  PopupController* popup = ClanPopup.Get();
  // A popup can still be reached through its handle while its destruction is pending. Reusing it
  // would present a screen about to vanish, so it counts as absent and a new one is made.
  if (popup && popup->IsBeingDestroyed()) popup = nullptr;
  if (popup) {
    // The kept screen may stand elsewhere in the scene, so it is moved under the popups' parent,
    // or under the manager itself when that parent is gone.
    Engine::GameObject* parent = PopupsParent.Get();
    popup->GetTransform()->SetParent(parent ? parent->GetTransform() : GetTransform(), false);
    // A new popup gets its kind through instantiatePopup; the kept one has to be told.
    popup->Type = EnumPopup::Clan;
  } else {
    popup = instantiatePopup(EnumPopup::Clan);
    // Without a popup the step ends here, before newDepth is asked, and callbackHide is not handed
    // to anything.
    if (!popup) return;
  }
  // This comes after both branches, so a reused screen gets a fresh depth and the destroy mark
  // just as a new one does.
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  auto* controller = popup->GetComponent<ClanPopupController>();
  // The content is set up before presentPopup, so the entrance starts on a filled screen. A
  // missing controller skips only this call.
  if (controller) controller->Setup();
  Engine::Handle<ClanPopupController> clan(controller);
  // The caller's callbackHide reaches the popup through standardOnHidden. The entry animation is
  // handed over as a closure, to be run with the tweens once the shown step is done.
  presentPopup(popup,
               PopupOpeners::ShownThenEntry(*this, popup, controller,
                                            [clan](ClanPopupTweens& tweens) {
                                              // The closure runs later than this method, so the
                                              // controller is fetched again through the handle.
                                              // Once it is gone there is no screen to move in, and
                                              // SetupFinished, which is bound to the live object,
                                              // is not handed over either.
                                              ClanPopupController* live = clan.Get();
                                              if (!live) return;
                                              tweens.TweenScreen(
                                                  ClanPopupTweens::EnumTweenDirection::In,
                                                  Action::Bind(live, &ClanPopupController::SetupFinished));
                                            }),
               standardOnHidden(popup, callbackHide), standardWhileHide(popup));
}

// ---- Clan card and leaving -----------------------------------------------------------------

void VARNPopupManager::ShowClanInfoPopup(std::shared_ptr<OPLUX::Clan> clan, Action joinAction, bool joinButton,
                                         Action callback, Action callbackHide) {
  // The clan, the join action and the button flag travel together in one request. The shared
  // pointer keeps the clan alive while the popup waits in the queue.
  addPopupToQueue(EnumPopup::ClanInfo,
                  request(&VARNPopupManager::showClanInfoPopup,
                          ClanInfoPopupRequest{std::move(clan), std::move(joinAction), joinButton},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showClanInfoPopup(const ClanInfoPopupRequest& request, Action, Action callbackHide) {
  // The empty third field is where the caller's on-shown callback would go. The set-up captures
  // the request by reference, so it has to run during this call and must not be stored for later.
  presentFreshPopup({EnumPopup::ClanInfo, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      // The card's own slide gets an empty callback; joinAction goes in as the
                      // success action, which the card runs after a join is answered and not when
                      // it appears.
                      if (auto* card = popup.GetComponent<ClanSmallInfoController>())
                        card->Show(request.clan, request.joinButton, {}, request.joinAction);
                    });
}

void VARNPopupManager::ShowClanLeavePopup(Action okAction, Action callback, Action callbackHide) {
  // okAction is moved into the request, separate from the two callbacks of the popup itself,
  // because it belongs to the confirm button.
  addPopupToQueue(EnumPopup::LeavePopup,
                  request(&VARNPopupManager::showClanLeavePopup, ClanLeavePopupRequest{std::move(okAction)},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showClanLeavePopup(const ClanLeavePopupRequest& request, Action callback,
                                          Action callbackHide) {
  // Unlike the clan card, this popup hands the caller's callback on, so it sits in the third field
  // of the request.
  presentFreshPopup({EnumPopup::LeavePopup, newDepth(), std::move(callback), std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      // The action is copied out of the request because the player confirms long
                      // after this step has returned. The wrapper is set even when okAction is
                      // empty, so the controller gets something it can call, and InvokeIfSet turns
                      // the empty case into a no-op.
                      const Action ok = request.okAction;
                      if (auto* controller = popup.GetComponent<ClanLeavePopupController>())
                        controller->Show(Action([ok] { ok.InvokeIfSet(); }));
                    });
}

// ---- Clan creation choosers ---------------------------------------------------------------

void VARNPopupManager::ShowChooseBadge(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ChooseBadge,
                  request(&VARNPopupManager::showChooseBadgePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showChooseBadgePopup(Action callback, Action callbackHide) {
  // The template argument picks the component that is set up and finished, and must match the
  // popup kind passed beside it; a mismatch compiles, but the component would not be found.
  ShowChooser<ClanChooseBadgeController>(*this, EnumPopup::ChooseBadge, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowChooseRegion(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ChooseRegion,
                  request(&VARNPopupManager::showChooseRegionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showChooseRegionPopup(Action callback, Action callbackHide) {
  ShowChooser<ClanChooseRegionController>(*this, EnumPopup::ChooseRegion, std::move(callback),
                                          std::move(callbackHide));
}

// ---- Clan wars ------------------------------------------------------------------------------

void VARNPopupManager::ShowClanWarsBossCharacterSelect(ClanWarsEntryController* clanWarsEntryController,
                                                       Action callback, Action callbackHide) {
  // The entry controller is stored as a handle, not as the raw pointer the caller passes, since it
  // may be destroyed while the request waits in the queue.
  addPopupToQueue(EnumPopup::ClanWarsCharacterSelect,
                  request(&VARNPopupManager::showClanWarsCharacterSelect,
                          ClanWarsCharacterSelectRequest{Engine::Handle<ClanWarsEntryController>(clanWarsEntryController)},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showClanWarsCharacterSelect(const ClanWarsCharacterSelectRequest& request, Action,
                                                   Action callbackHide) {
  // The set-up passes the handle on as it is, without checking here whether the entry still lives.
  // ScreenIn selects the entrance of a full screen, where the clan-wars info below uses PopupIn.
  ShowFreshScreenWithEntry<ClanWarsCharacterSelectPopupController>(
      *this, {EnumPopup::ClanWarsCharacterSelect, newDepth(), {}, std::move(callbackHide)},
      [&](ClanWarsCharacterSelectPopupController& c) { c.Setup(request.clanWarsEntryController); }, ScreenIn);
}

void VARNPopupManager::ShowClanWarsInfo(const std::string& category, Action callback, Action callbackHide) {
  // The category is copied into the request, so the caller's string need not outlive the wait in
  // the queue.
  addPopupToQueue(EnumPopup::ClanWarsInfo,
                  request(&VARNPopupManager::showClanWarsInfo, ClanWarsInfoRequest{category}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showClanWarsInfo(const ClanWarsInfoRequest& request, Action, Action callbackHide) {
  // The category is read by reference from the request during the set-up, so the request must last
  // until this call returns.
  ShowFreshScreenWithEntry<ClanWarsInfoPopupController>(
      *this, {EnumPopup::ClanWarsInfo, newDepth(), {}, std::move(callbackHide)},
      [&](ClanWarsInfoPopupController& c) { c.Setup(request.category); }, PopupIn);
}

}  // namespace Quenthal
