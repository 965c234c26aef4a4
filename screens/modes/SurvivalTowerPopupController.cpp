#include "screens/modes/SurvivalTowerPopupController.h"

namespace Quenthal {

void SurvivalTowerPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); });
}

}  // namespace Quenthal
