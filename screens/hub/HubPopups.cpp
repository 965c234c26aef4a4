// The hub's openers and presenting steps: the settings, the pause, the
// connection error and the nickname entry.

#include "screens/hub/HubPopups.h"

#include <memory>
#include <string>
#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "core/utility/TextUtility.h"
#include "engine/core/Time.h"
#include "screens/hub/EnterYourNameController.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/OptionsController.h"
#include "screens/hub/TopHUDController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;

// How far in front of the depth rule the nickname popup sits.
constexpr float kEnterYourNameDepthOffset = 150;

}  // namespace

// ---- Options --------------------------------------------------------------------------

void VARNPopupManager::ShowOptions(Action callback, Action callbackHide) {
  // Options is set when the popup is presented, so this refuses a second one while the first is on
  // screen or still moving.
  if (PopupOpeners::VisibleOrAnimating(Options)) return;
  addPopupToQueue(EnumPopup::Options,
                  request(&VARNPopupManager::showOptionsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showOptionsPopup(Action callback, Action callbackHide) {
  // With KeepOptionsAlive the popup of an earlier showing is reused; an empty handle falls through
  // to a new one. Setup runs only for a new one.
  PopupController* popup = KeepOptionsAlive ? Options.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Options);
    if (!popup) return;
    if (auto* options = popup->GetComponent<OptionsController>()) options->Setup();
  }
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
  // Matches the reuse test above: a popup that will not be reused must not linger after its hide.
  if (!KeepOptionsAlive) popup->DestroyOnHide = true;
  Options = popup;
}

// ---- Pause ----------------------------------------------------------------------------

void VARNPopupManager::ShowPause(Action restartAction, Action exitAction, Action optionsAction, Action callback,
                                 Action callbackHide, bool useConfirmation) {
  if (PopupOpeners::VisibleOrAnimating(Pause)) return;

  // Shared by the button actions, which run after this call has returned. The manager is held by
  // handle, so a press after its end finds nothing to call.
  struct PauseState {
    Engine::Handle<VARNPopupManager> manager;
    Action restartAction;
    Action exitAction;
  };
  auto state = std::make_shared<PauseState>(PauseState{this, restartAction, exitAction});

  // Leaving the pause by restart or exit: the pause's own back action hides
  // it; the game's time comes back before the fight is left, so a restart
  // that reloads the scene at once does not start at time scale 0.
  auto leave = [state](const Action& then) {
    if (auto* back = VARNBackButtonManager::Instance()) back->PerformLastAction();
    if (auto* manager = state->manager.Get()) manager->defaultActionOnResumeGame();
    // An empty action still closes the pause and resumes the game; only the extra step is left
    // out.
    then.InvokeIfSet();
  };
  // Restart and exit both pass through here. Without confirmation they leave at once; with it,
  // nothing is hidden or resumed until the question's popup has reported back.
  auto confirmThenLeave = [state, leave, useConfirmation](const char* titleKey, const char* bodyKey,
                                                           Action then) {
    if (!useConfirmation) {
      leave(then);
      return;
    }
    auto* manager = state->manager.Get();
    if (!manager) return;
    // Two separate actions share this flag after the call has returned: the first sets it on the
    // player's yes, the last leaves only if it is set. Leaving waits for the last action because
    // PerformLastAction has to meet the pause's own back action, not the question's.
    auto confirmed = std::make_shared<bool>(false);
    manager->ShowConfirmationPopup(
        ::Orvandel::Utility::TextUtility::ToUpper(Localized(titleKey)), Localized(bodyKey), {},
        Action([confirmed] { *confirmed = true; }), {}, Action([confirmed, leave, then] {
          if (*confirmed) leave(then);
        }),
        "", false, true);
  };

  Action restart([state, confirmThenLeave] {
    confirmThenLeave("ID_RESTART", "ID_RESTART_BODY", state->restartAction);
  });
  // Options neither hides the pause nor resumes time: the caller's action runs if given, else the
  // standard options popup is requested.
  Action options([state, optionsAction] {
    if (optionsAction) {
      optionsAction();
    } else if (auto* manager = state->manager.Get()) {
      manager->ShowOptions();
    }
  });
  Action exit([state, confirmThenLeave] { confirmThenLeave("ID_EXIT", "ID_EXIT_BODY", state->exitAction); });

  const PresentingMethodOf<PausePopupRequest> present =
      restartAction ? &VARNPopupManager::showPausePopup : &VARNPopupManager::showPausePopupNoRestart;
  // The request's order is restart, options, exit, unlike this opener's restart, exit, options.
  // All three have the same type, so a swap would compile unnoticed.
  addPopupToQueue(EnumPopup::Pause,
                  request(present, PausePopupRequest{restart, options, exit}, std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showPausePopup(const PausePopupRequest& request, Action callback, Action callbackHide) {
  showPausePopupShared(EnumPopup::Pause, request, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::showPausePopupNoRestart(const PausePopupRequest& request, Action callback,
                                               Action callbackHide) {
  showPausePopupShared(EnumPopup::Pause, request, std::move(callback), std::move(callbackHide));
}

// Presents the pause and stops the game. If the template gives no popup, the early return comes
// before the time scale and IsPaused are touched, so the game is not left frozen without a pause
// on screen.
void VARNPopupManager::showPausePopupShared(EnumPopup templateKind, const PausePopupRequest& request,
                                            Action callback, Action callbackHide) {
  PopupController* popup = KeepPauseAlive ? Pause.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(templateKind);
    if (!popup) return;
  }
  popup->Type = EnumPopup::Pause;
  // Real-time multiplayer keeps its time running under the pause; in the other modes time stops at
  // presentation, not when the pause was requested.
  if (GameManager::CurrentGameMode != GameMode::MultiPlayerRealTime) Engine::Time::SetTimeScale(0);

  // The resume action is stored in the very popup it hides, so it holds handles: the popup and the
  // manager may each be gone when it runs.
  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle handle(popup);
  const Action resume([self, handle] {
    PopupController* pause = handle.Get();
    if (!pause) return;
    Action resumeGame([self] {
      if (self) self->defaultActionOnResumeGame();
    });
    pause->Hide(resumeGame, false, Engine::Ease::InBack, 0.35f, false);
    // Its back action leaves the stack at once.
    if (auto* back = VARNBackButtonManager::Instance(); back && pause->standardBackAction)
      back->RemoveAction(pause->standardBackAction);
  });
  IsPaused = true;
  // The place in the list picks the button: resume, restart, options, exit.
  popup->SetButtonActions({resume, request.restartAction, request.optionsAction, request.exitAction});
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
  if (!KeepPauseAlive) popup->DestroyOnHide = true;
  Pause = popup;
}

// ---- Connection error -----------------------------------------------------------------

void VARNPopupManager::ShowNoInternetInformationPopup(Action okAction, Action callbackHide, bool wrapAllowed) {
  NoInternetPopupRequest noInternet;
  noInternet.okAction = std::move(okAction);
  noInternet.wrapAllowed = wrapAllowed;
  // No on-shown callback: the caller gives none.
  addPopupToQueue(EnumPopup::NoInternet,
                  request(&VARNPopupManager::showNoInternetInformationPopup, std::move(noInternet), {},
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showNoInternetInformationPopup(const NoInternetPopupRequest& request, Action callback,
                                                      Action callbackHide) {
  // The key stays off from here until the popup has hidden; the popup holds
  // the lock, so it comes back however the popup ends.
  Engine::LockToken lock = VARNBackButtonManager::Hold("popup NoInternet: presented until hidden");
  // The lambda captures by reference, the lock and the request included, so it must run before
  // this call returns.
  presentFreshPopup({EnumPopup::NoInternet, newDepth(), std::move(callback), std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps& steps) {
                      popup.HoldUntilHidden(std::move(lock));
                      const ActionList ok{request.okAction};
                      popup.SetGenericPopup(Localized(request.titleKey), Localized(request.bodyKey), &ok);
                      // In front of the hub's top bar; by the depth rule where there is none.
                      MenuManager* menu = MenuManager::Instance();
                      // Smaller z is nearer: a top bar at z 50 puts the popup at 30. This replaces
                      // the place given by newDepth, with x and y at 0.
                      if (TopHUDController* topBar = menu ? menu->TopHUD.Get() : nullptr)
                        popup.GetTransform()->SetPosition({0, 0, topBar->GetTransform()->Position().z - 20.0f});
                      PopupHandle handle(&popup);
                      // Wraps the step already there: it is copied into the new action before
                      // being replaced, runs first, and only then is the back key's lock released.
                      steps.onHidden = Action([onHidden = steps.onHidden, handle] {
                        onHidden();
                        if (PopupController* p = handle.Get()) p->ReleaseUntilHidden();
                      });
                    });
}

// ---- Nickname -------------------------------------------------------------------------

void VARNPopupManager::ShowEnterYourName(Action callback, Action callbackHide) {
  // A destroyed popup counts as absent, so the next request goes through.
  if (PopupOpeners::VisibleOrAnimating(EnterYourName)) return;
  addPopupToQueue(EnumPopup::EnterYourName,
                  request(&VARNPopupManager::showEnterYourNamePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEnterYourNamePopup(Action callback, Action callbackHide) {
  // Subtracting brings it forward: a depth of -200 becomes -350.
  presentFreshPopup({EnumPopup::EnterYourName, newDepth() - kEnterYourNameDepthOffset, std::move(callback),
                     std::move(callbackHide)},
                    [this](PopupController& popup, PresentSteps&) {
                      // ShowEnterYourName's guard reads this handle. Setup adds the focus step to
                      // the popup's on-show events, so it has to run here, before the popup is
                      // shown.
                      EnterYourName = &popup;
                      if (auto* controller = popup.GetComponent<EnterYourNameController>()) controller->Setup();
                    });
}

}  // namespace Quenthal
