#include "screens/league/PVPMainViewPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"
#include "state/SharedManager.h"

namespace Quenthal {

void PVPMainViewPopupTweens::TweenPopup(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) ++inStarted;
  // Targeting the animator stops the run, callback and all, when it goes.
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in, callback] {
               isTweening = false;
               if (in) {
                 ++inFinished;
                 if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
                 SharedManager::EnableUiInput();
               }
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
