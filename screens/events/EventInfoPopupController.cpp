/*
 * Slides and scales an information panel in and out over its own dimming overlay, and closes it
 * through the popup's back action. Setup puts the panel into its hidden pose and picks the title,
 * so it has to run before the entrance. Closing goes from InitiateHidePopup through TweenPopup to
 * HidePopup; closeLock_ is held from the first to the last, so a second close in between is
 * refused.
 */
#include "screens/events/EventInfoPopupController.h"

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/PanelPartTweens.h"

namespace Quenthal {

// With the default fields the panel waits at height 500 and scale 0.7, and the entrance brings it
// to height 0 and scale 1.
void EventInfoPopupTweens::PrepareScreen() {
  if (::Engine::Transform* panel = container.Get()) {
    ::Engine::SetLocalY(panel, sPosContainer);
    panel->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  }
}

void EventInfoPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  ::Engine::Transform* panel = container.Get();
  if (in && panel) panel->GetGameObject()->SetActive(true);
  const float time = in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut;
  const ::Engine::Ease ease = in ? UIConstants::tweenEaseIn : UIConstants::tweenEaseOut;
  run_ = ::Engine::Tweens::NewSequence();
  PanelPartTweens::MoveAndScale(run_, {{panel, in ? ePosContainer : sPosContainer}}, in ? 1.0f : HiddenScale, time,
                                ease);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, in ? overlayAlpha : 0.0f, time).SetEase(ease));
  // Keeps the run at its full length even when panel and overlay are both missing, so the
  // completion step still comes after `time`.
  run_.Insert(0, PanelPartTweens::Lasting(time));
  // The completion looks the object up again: once it is gone, neither the hiding nor the callback
  // runs.
  const ::Engine::Handle<EventInfoPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, in, callback] {
    EventInfoPopupTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (in) {
      tweens->ReleaseEntranceLocksAndInput();
      callback.InvokeIfSet();
      // Reading the terms counts as the first visit.
      VARNSaveLoadManager::Instance().SetBoolFromCore(FirstEntryKey, false, true);
      return;
    }
    // The popup is told to hide and closeLock_ is released before the callback, so the callback
    // may open something that needs the back key.
    if (EventInfoPopupController* screen = tweens->controller.Get()) screen->HidePopup();
    callback.InvokeIfSet();
  });
}

void EventInfoPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  if (!popupController) popupController = GetComponent<PopupController>();
  HookBackButton();
  if (EventInfoPopupTweens* tweens = tweensController.Get()) tweens->PrepareScreen();
  Label* title = titleLabel.Get();
  // Without a label of its own the screen writes to the popup's title; when both are missing the
  // title is skipped.
  if (!title) {
    PopupController* popup = popupController.Get();
    title = popup ? popup->Title.Get() : nullptr;
  }
  if (title && category == "terms") title->SetText("ID_EVENT_TERMS");
}

void EventInfoPopupController::SetupBackButton() {
  PopupController::AddBackActionOf(
      popupController.Get(), ::Engine::Delegate<void()>([self = ::Engine::Handle<EventInfoPopupController>(this)] {
        if (EventInfoPopupController* screen = self.Get()) screen->InitiateHidePopup();
      }));
}

void EventInfoPopupController::InitiateHidePopup(Callback callback) {
  // Has to come before the Hold below, which would make this check refuse its own close. A refused
  // close drops its callback uncalled.
  if (VARNBackButtonManager::IsLockedNow()) return;
  closeLock_ = VARNBackButtonManager::Hold("event info: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot("ShowPopup");
  if (EventInfoPopupTweens* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, std::move(callback));
  else {
    HidePopup();
    callback.InvokeIfSet();
  }
}

void EventInfoPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
