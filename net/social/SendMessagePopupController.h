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

class SendMessagePopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's FinishSetup, when it is still there, then
  // the callback; the back key and the input are left to the queue.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class SendMessagePopupController final : public ScreenController<SendMessagePopupTweens> {
 public:
  void Setup(const std::string& playerId, bool isInvitationMessage, ::Engine::Delegate<void()> successAction);
  void FinishSetup() { ++finishSetupCount_; }
  int32_t FinishSetupCount() const { return finishSetupCount_; }

  std::string playerId;
  bool isInvitationMessage = false;
  // Run when the message has been sent.
  ::Engine::Delegate<void()> successAction;

 private:
  int32_t finishSetupCount_ = 0;
};

}  // namespace Quenthal
