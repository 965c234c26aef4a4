#include "screens/social/SendMessagePopupController.h"

#include <utility>

namespace Quenthal {

void SendMessagePopupController::Setup(const std::string& id, bool invitation,
                                       ::Engine::Delegate<void()> onSuccess) {
  playerId = id;
  isInvitationMessage = invitation;
  successAction = std::move(onSuccess);
  HookBackButton();
}

}  // namespace Quenthal
