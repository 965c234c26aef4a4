#include "screens/modes/WorldBossCharacterSelectPopupController.h"

namespace Quenthal {

void WorldBossCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

}  // namespace Quenthal
