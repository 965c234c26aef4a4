#include "screens/chests/FreeRewardsPopupController.h"

namespace Quenthal {

void FreeRewardsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  ::Engine::Handle<FreeRewardsPopupTweens> self(this);
  Play(
      direction, {},
      [self] {
        if (!self) return;
        if (auto* controller = self->GetComponent<FreeRewardsPopupController>()) controller->FinishSetup();
      },
      callback);
}

}  // namespace Quenthal
