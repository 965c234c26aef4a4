/*
 * Times the popup's animation with one delayed call: TweenPopup keeps isTweening set for the
 * direction's duration, then runs the callback, on the way in after input and the back key are
 * given back.
 */
#include "screens/clans/ClanWarsInfoPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

void ClanWarsInfoPopupTweens::TweenPopup(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  // The two counters differ while an entrance is running or after one was cut short.
  if (in) ++inStarted;
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in, callback] {
               isTweening = false;
               if (in) {
                 ++inFinished;
                 SharedManager::EnableUiInput();
                 if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
               }
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
