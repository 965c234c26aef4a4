/*
 * Plays the mailbox tween and has the controller on the same object, if present, finish its setup.
 */
#include "net/social/MailboxPopupController.h"

namespace Quenthal {

void MailboxPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<MailboxPopupController>()) controller->FinishSetup();
      },
      callback);
}

}  // namespace Quenthal
