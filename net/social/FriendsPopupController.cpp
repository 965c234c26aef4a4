/*
 * Plays the popup's tween and lets the controller on the same object finish its setup along the
 * way.
 */
#include "net/social/FriendsPopupController.h"

namespace Quenthal {

void FriendsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<FriendsPopupController>()) controller->FinishSetup();
      },
      callback);
}

}  // namespace Quenthal
