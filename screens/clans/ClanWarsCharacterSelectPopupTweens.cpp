/*
 * Times the selection's entrance and exit with one delayed call, keeping isTweening true meanwhile
 * and counting entrances begun and finished.
 */
#include "screens/clans/ClanWarsCharacterSelectPopupTweens.h"

#include "app/popups/VARNBackButtonManager.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void ClanWarsCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  run_.Kill();
  isTweening = true;
  const bool in = direction == EnumTweenDirection::In;
  if (in) ++inStarted;
  run_ = ::Engine::Tweens::DelayedCall(
             in ? UIConstants::tweenTimeIn : UIConstants::tweenTimeOut,
             [this, in] {
               isTweening = false;
               // An exit ends here: the finished count and the back key belong to the entrance
               // alone.
               if (!in) return;
               ++inFinished;
               if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
             },
             true)
             .SetTarget(this);
}

}  // namespace Quenthal
