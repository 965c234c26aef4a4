/*
 * Passes the direction on to Play together with UnlockBackKey.
 */
#include "screens/engagement/WheelOfFortunePopupController.h"

namespace Quenthal {

void WheelOfFortunePopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
