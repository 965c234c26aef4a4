#include "screens/league/PVPMainViewPopupController.h"

namespace Quenthal {

void PVPMainViewPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(direction, {}, ReleaseBackKeyAndInput, callback);
}

}  // namespace Quenthal
