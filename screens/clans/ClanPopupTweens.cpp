#include "screens/clans/ClanPopupTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void ClanPopupTweens::TweenScreen(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) {
    ++inStarted;
    clanButtonsLocked = true;
  }
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in, callback] {
               isTweening = false;
               if (in) {
                 ++inFinished;
                 clanButtonsLocked = false;
               }
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
