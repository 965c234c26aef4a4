#include "screens/modes/WorldBossPopupController.h"

namespace Quenthal {

void WorldBossPopupTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [] { UnlockBackKey(); });
}

void WorldBossPopupController::Setup() {
  RecordSetup({});
  HookBackButton();
}

}  // namespace Quenthal
