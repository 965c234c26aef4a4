#include "screens/league/TrophyRoadPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {

void TrophyRoadPopupTweens::TweenScreen(EnumTweenDirection direction) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) ++inStarted;
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in] {
               isTweening = false;
               if (!in) return;
               ++inFinished;
               if (auto* controller = GetComponent<TrophyRoadPopupController>()) controller->InPopupFinished();
               SharedManager::EnableUiInput();
               if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
