/*
 * Runs the closing that event screens share. InitiateHidePopup takes the back key and the input,
 * starts the exit animation and leaves HidePopup to hide the popup and return both. A day change
 * takes the short way through HideNow, which touches no locks.
 */
#include "screens/events/EventScreenController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"
#include "net/server/MultiplayerState.h"
#include "state/SharedManager.h"

namespace Quenthal {

using Action = ::Engine::Delegate<void()>;

void EventScreenControllerBase::HookEventBack() {
  if (!popupController) popupController = GetComponent<PopupController>();
  HookBackButton();
  if (EventScreenTweens* tweens = EventTweens()) tweens->PrepareScreen();
}

void EventScreenControllerBase::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Action::Bind(this, &EventScreenControllerBase::InitiateHidePopup));
}

void EventScreenControllerBase::InitiateHidePopup() {
  // Checked before the Hold below, which would otherwise block this very close.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("event screen: closing");
  closeInputOff_ = SharedManager::HoldUiInputOff("event screen: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  // HidePopup is virtual, so a derived screen's own closing step runs here, after the exit or at
  // once when there is no animation.
  if (EventScreenTweens* tweens = EventTweens())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out, Action::Bind(this, &EventScreenControllerBase::HidePopup));
  else
    HidePopup();
}

void EventScreenControllerBase::HideNow() {
  if (PopupController* popup = popupController.Get())
    popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
}

void EventScreenControllerBase::HidePopup() {
  HideNow();
  SharedManager::EnableUiInput();
  closeInputOff_.Release();
  closeLock_.Release();
}

void EventScreenControllerBase::DayEnded() { HideNow(); }

void EventScreenControllerBase::ListenToDayEnded(bool listen) {
  // The delegate is bound afresh on each call, so Remove relies on equal bindings matching.
  const Action handler = Action::Bind(this, &EventScreenControllerBase::DayEnded);
  if (listen) ::OPLUX::MultiplayerState::EventLeagueDayEnded.Add(handler);
  else ::OPLUX::MultiplayerState::EventLeagueDayEnded.Remove(handler);
}

// Covers a screen destroyed during its exit, when HidePopup has not returned the holds.
void EventScreenControllerBase::OnDestroy() {
  ListenToDayEnded(false);
  closeInputOff_.Release();
  closeLock_.Release();
}

}  // namespace Quenthal
