/*
 * Stands in for the screen's motion with one delayed call, whose end clears isTweening, unlocks
 * the back key after an entrance and then runs the caller's callback.
 */
#include "screens/league/RankingsPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void RankingsPopupTweens::TweenPopup(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  // An entrance replaced before its end counts here but not in inFinished.
  if (in) ++inStarted;
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in, callback] {
               isTweening = false;
               if (in) {
                 ++inFinished;
                 if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
               }
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
