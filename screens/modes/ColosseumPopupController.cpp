#include "screens/modes/ColosseumPopupController.h"

namespace Quenthal {

void ColosseumPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, [this] { ReleaseEntranceLocksAndInput(); }, callback);
}

}  // namespace Quenthal
