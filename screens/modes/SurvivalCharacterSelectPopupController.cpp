#include "screens/modes/SurvivalCharacterSelectPopupController.h"

namespace Quenthal {

void SurvivalCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [] { UnlockBackKey(); });
}

void SurvivalCharacterSelectPopupController::Setup() {
  RecordSetup({});
  HookBackButton();
}

}  // namespace Quenthal
