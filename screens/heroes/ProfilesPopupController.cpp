#include "screens/heroes/ProfilesPopupController.h"

namespace Quenthal {

void ProfilesPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<ProfilesPopupController>()) controller->FinishSetup();
      },
      callback);
}

}  // namespace Quenthal
