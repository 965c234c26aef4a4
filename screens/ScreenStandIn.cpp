#include "screens/ScreenStandIn.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void ScreenTweens::Play(EnumTweenDirection direction, const std::function<void()>& begin, std::function<void()> end,
                        Callback callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  ++(in ? inRuns_ : outRuns_);
  if (begin) begin();
  // Targeting the animator stops the run, end steps and all, when it goes.
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, end = std::move(end), callback] {
               isTweening = false;
               if (end) end();
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

void ScreenTweens::LockBackKey() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Lock(false);
}

void ScreenTweens::UnlockBackKey() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
}

}  // namespace Quenthal
