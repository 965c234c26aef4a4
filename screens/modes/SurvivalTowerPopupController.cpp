#include "screens/modes/SurvivalTowerPopupController.h"

#include "state/SharedManager.h"

namespace Quenthal {

void SurvivalTowerPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [] {
    UnlockBackKey();
    SharedManager::EnableUiInput();
  });
}

void SurvivalTowerPopupController::Setup() {
  RecordSetup({});
  HookBackButton();
}

}  // namespace Quenthal
