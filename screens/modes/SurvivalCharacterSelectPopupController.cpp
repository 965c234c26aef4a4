#include "screens/modes/SurvivalCharacterSelectPopupController.h"

namespace Quenthal {

void SurvivalCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

}  // namespace Quenthal
