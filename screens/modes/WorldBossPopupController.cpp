#include "screens/modes/WorldBossPopupController.h"

namespace Quenthal {

void WorldBossPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

}  // namespace Quenthal
