#pragma once
// The send-message form: its controller and its entry animation. For now the
// set-up records to whom it writes, whether it is a clan invitation and what
// runs once a message went out, and hooks the back action; the text form and
// the clan invitation view come with the messages. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SendMessagePopupController;

class SendMessagePopupTweens final : public FinishingScreenTweens<SendMessagePopupController> {};

class SendMessagePopupController final : public FinishingScreenController<SendMessagePopupTweens> {
 public:
  void Setup(const std::string& playerId, bool isInvitationMessage, ::Engine::Delegate<void()> successAction);

  std::string playerId;
  bool isInvitationMessage = false;
  // Run when the message has been sent.
  ::Engine::Delegate<void()> successAction;
};

}  // namespace Quenthal
