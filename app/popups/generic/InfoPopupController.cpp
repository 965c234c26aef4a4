/*
 * Drives the info popup from its entrance to its hide. Setup fills in the texts and the button
 * action; the two buttons and the back key all lead to InitiateHidePopup, which plays the exit,
 * and the end of that move calls HidePopup. The back-key lock is the shared gate: requests made
 * while it is held are dropped, and the exit holds one of its own. Callbacks that may run later
 * reach the controller through a handle, so they skip it once it is gone.
 */
#include "app/popups/generic/InfoPopupController.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
// Without a back-button manager the key counts as unlocked, so the buttons still work.
bool BackKeyLocked() {
  auto* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}
}  // namespace

// ---- Animation ---------------------------------------------------------------------------

void InfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In) {
    ::Engine::Handle<InfoPopupController> controller = popupController;
    // Input is switched on before the controller is looked up, so it comes back even if the
    // controller is gone by then.
    MoveIn([controller, callback] {
      SharedManager::EnableUiInput();
      // The lock and the input switch its request held since it was queued.
      if (auto* c = controller.Get())
        if (auto* popup = c->popupController.Get()) popup->ReleaseEntranceLocks();
      callback.InvokeIfSet();
    });
    return;
  }
  ::Engine::Handle<InfoPopupController> controller = popupController;
  // HidePopup runs before the callback, so the callback finds the exit lock already released.
  MoveOut([controller, callback] {
    if (auto* c = controller.Get()) c->HidePopup();
    callback.InvokeIfSet();
  });
}

// ---- Set-up and buttons ----------------------------------------------------------------------

void InfoPopupController::Setup(const std::string& titleText, const std::string& bodyText,
                                const std::string& buttonText, Action action) {
  // SetupBack is not run here but handed to the popup as a hook.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &InfoPopupController::SetupBack);
  buttonAction = std::move(action);
  if (auto* label = titleLabel.Get()) label->SetTextDirectly(titleText);
  if (auto* label = bodyLabel.Get()) label->SetTextDirectly(bodyText);
  if (auto* label = buttonLabel.Get()) label->SetTextDirectly(buttonText);
}

void InfoPopupController::OnEnable() {
  // The delegates are built once and kept, so OnDisable removes the same ones that OnEnable added,
  // however often the popup is toggled.
  if (!okHandler_) okHandler_ = Action::Bind(this, &InfoPopupController::OkButton);
  if (!closeHandler_) closeHandler_ = Action::Bind(this, &InfoPopupController::CloseButton);
  if (auto* ok = buttonOk.Get()) ok->OnClick.Add(okHandler_);
  if (auto* close = buttonClose.Get()) close->OnClick.Add(closeHandler_);
}

void InfoPopupController::OnDisable() {
  if (auto* ok = buttonOk.Get()) ok->OnClick.Remove(okHandler_);
  if (auto* close = buttonClose.Get()) close->OnClick.Remove(closeHandler_);
}

void InfoPopupController::OnDestroy() {
  // The back action is bound to this controller: it goes with it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void InfoPopupController::OkButton() {
  if (BackKeyLocked()) return;
  // The action runs before the exit starts. If it leaves the back key locked, InitiateHidePopup
  // returns early and the popup stays open.
  buttonAction.InvokeIfSet();
  InitiateHidePopup(Action{});
}

void InfoPopupController::CloseButton() {
  if (BackKeyLocked()) return;
  InitiateHidePopup(Action{});
}

void InfoPopupController::InitiateHidePopup() { InitiateHidePopup(Action{}); }

void InfoPopupController::InitiateHidePopup(Action callback) {
  auto* back = VARNBackButtonManager::Instance();
  // Checked here as well because the back key's action arrives directly, without passing the
  // buttons' own check.
  if (back && back->isLocked()) return;
  // No one-shot flag: no request follows this lock.
  exitLock_ = VARNBackButtonManager::Hold("popup Info: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(InfoPopupTweens::EnumTweenDirection::Out, callback);
}

void InfoPopupController::SetupBack() {
  auto* back = VARNBackButtonManager::Instance();
  if (!back) return;
  ::Engine::Handle<InfoPopupController> self(this);
  // Captures a handle instead of `this`, as the back-button manager may still hold the action when
  // the controller goes.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void InfoPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  exitLock_.Release();
}

}  // namespace Quenthal
