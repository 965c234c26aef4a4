#include "screens/league/TrophyRoadPopupController.h"

namespace Quenthal {

void TrophyRoadPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] {
    if (auto* controller = GetComponent<TrophyRoadPopupController>()) controller->InPopupFinished();
    ReleaseBackKeyAndInput();
  });
}

void TrophyRoadPopupController::Setup() {
  ScreenControllerBase::Setup();
  isTweening = true;
}

void TrophyRoadPopupController::InPopupFinished() {
  isTweening = false;
}

}  // namespace Quenthal
