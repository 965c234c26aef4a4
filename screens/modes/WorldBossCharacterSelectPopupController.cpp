#include "screens/modes/WorldBossCharacterSelectPopupController.h"

namespace Quenthal {

void WorldBossCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [] { UnlockBackKey(); });
}

void WorldBossCharacterSelectPopupController::Setup() {
  RecordSetup({});
  HookBackButton();
}

}  // namespace Quenthal
