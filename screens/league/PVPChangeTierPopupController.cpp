#include "screens/league/PVPChangeTierPopupController.h"

namespace Quenthal {

void PVPChangeTierPopupController::Setup(int32_t position, int32_t players, int32_t newScore) {
  positionInLeague = position;
  playersInLeague = players;
  score = newScore;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    if (auto* close = popup->CloseButton.Get()) close->SetActive(false);

  entry_.Kill();
  isTweening = true;
  entry_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] { isTweening = false; });
}

}  // namespace Quenthal
