#include "screens/modes/WorldBossPopupController.h"

namespace Quenthal {

void WorldBossPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

}  // namespace Quenthal
