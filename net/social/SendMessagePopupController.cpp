/*
 * Stores what the form needs, hooks the back action and runs the entrance, whose end looks up the
 * controller on the same object and finishes its set-up. A missing controller just skips that
 * step.
 */
#include "net/social/SendMessagePopupController.h"

#include <utility>

namespace Quenthal {

void SendMessagePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<SendMessagePopupController>()) controller->FinishSetup();
      },
      callback);
}

void SendMessagePopupController::Setup(const std::string& id, bool invitation,
                                       ::Engine::Delegate<void()> onSuccess) {
  playerId = id;
  isInvitationMessage = invitation;
  successAction = std::move(onSuccess);
  RecordSetup({id, invitation ? "true" : "false"});
  HookBackButton();
}

}  // namespace Quenthal
