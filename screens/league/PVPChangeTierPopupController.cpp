#include "screens/league/PVPChangeTierPopupController.h"

#include <string>

namespace Quenthal {

void PVPChangeTierPopupController::Setup(int32_t position, int32_t players, int32_t newScore) {
  positionInLeague = position;
  playersInLeague = players;
  score = newScore;
  RecordSetup({std::to_string(position), std::to_string(players), std::to_string(newScore)});
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    if (auto* close = popup->CloseButton.Get()) close->SetActive(false);

  entry_.Kill();
  isTweening = true;
  ++entryStarted;
  entry_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] {
    isTweening = false;
    ++entryFinished;
  });
}

}  // namespace Quenthal
