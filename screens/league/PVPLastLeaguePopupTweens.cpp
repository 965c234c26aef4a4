#include "screens/league/PVPLastLeaguePopupTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"
#include "screens/league/PVPLastLeaguePopupController.h"

namespace Quenthal {

void PVPLastLeaguePopupTweens::TweenPopup(EnumTweenDirection direction, ::Engine::Delegate<void()> callback) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) ++inStarted;
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in, callback] {
               isTweening = false;
               if (in) {
                 ++inFinished;
                 if (auto* controller = GetComponent<PVPLastLeaguePopupController>()) controller->UpdateRank();
               }
               callback.InvokeIfSet();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
