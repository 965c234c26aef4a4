/*
 * Times a screen's animation with a delayed call: Play starts the run, and its end clears the
 * flag, does the entrance's closing steps and invokes the callback. The other helpers let
 * subclasses lock and give back the back key and the touch input; without a back-button manager or
 * a parent popup, that part is skipped.
 */
#include "screens/ScreenStandIn.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

::Engine::Tween ScreenTweens::StartRun(::Engine::Behaviour& owner, EnumTweenDirection direction,
                                       std::function<void()> end) {
  // Targeting the owner stops the run, end and all, when it goes.
  return ::Engine::Tweens::DelayedCall(
             direction == EnumTweenDirection::In ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             std::move(end), true)
      .SetTarget(&owner);
}

void ScreenTweens::Play(EnumTweenDirection direction, const std::function<void()>& inBegin,
                        std::function<void()> inEnd, Callback callback) {
  // Killed without completing, so only the new run can clear isTweening.
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in && inBegin) inBegin();
  std::function<void()> end = in ? std::move(inEnd) : nullptr;
  run_ = StartRun(*this, direction, [this, end = std::move(end), callback] {
    // Cleared first, so an end step or callback that starts a new run does not have its flag wiped
    // afterwards.
    isTweening = false;
    if (end) end();
    callback.InvokeIfSet();
  });
}

void ScreenTweens::LockBackKey() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Lock(false);
}

void ScreenTweens::UnlockBackKey() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
}

void ScreenTweens::ReleaseEntranceLocks() {
  if (auto* popup = GetComponentInParent<PopupController>()) popup->ReleaseEntranceLocks();
}

void ScreenTweens::ReleaseEntranceLocksAndInput() {
  ReleaseEntranceLocks();
  SharedManager::EnableUiInput();
}

void ScreenTweens::ReleaseBackKeyAndInput() {
  UnlockBackKey();
  SharedManager::EnableUiInput();
}

}  // namespace Quenthal
