#include "screens/modes/ColosseumPopupController.h"

#include "state/SharedManager.h"

namespace Quenthal {

void ColosseumPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {}, callback);
    return;
  }
  Play(
      direction, {},
      [] {
        UnlockBackKey();
        SharedManager::EnableUiInput();
      },
      callback);
}

void ColosseumPopupController::Setup() {
  RecordSetup({});
  HookBackButton();
}

}  // namespace Quenthal
