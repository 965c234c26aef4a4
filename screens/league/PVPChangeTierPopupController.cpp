#include "screens/league/PVPChangeTierPopupController.h"

#include "app/popups/PopupController.h"
#include "balance/constants/UIConstants.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void PVPChangeTierPopupController::Setup(int32_t position, int32_t players, int32_t newScore) {
  ++setupCount;
  positionInLeague = position;
  playersInLeague = players;
  score = newScore;
  if (auto* popup = GetComponent<PopupController>()) {
    popup->AfterAddBackButtonAction =
        PopupController::Action::Bind(this, &PVPChangeTierPopupController::SetBackButtonAction);
    if (auto* close = popup->CloseButton.Get()) close->SetActive(false);
  }

  entry_.Kill();
  isTweening = true;
  ++entryStarted;
  entry_ = ::Engine::Tweens::DelayedCall(
               UIConstants::tweenTimeIn,
               [this] {
                 isTweening = false;
                 ++entryFinished;
               },
               true)
               .SetTarget(this);
}

void PVPChangeTierPopupController::SetBackButtonAction() { ++backActionSetups; }

}  // namespace Quenthal
