/*
 * Passes the direction and callback on to Play, with UnlockBackKey between them.
 */
#include "screens/engagement/MissionsPopupController.h"

namespace Quenthal {

void MissionsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, UnlockBackKey, callback);
}

}  // namespace Quenthal
