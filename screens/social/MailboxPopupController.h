#pragma once
// The mailbox: its controller and its entry animation. For now the set-up
// hooks the back action; the messages, the tabs and the claim, reply and
// delete commands come with the mailbox.
// Main thread.

#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class MailboxPopupController;

class MailboxPopupTweens final : public FinishingScreenTweens<MailboxPopupController> {};

class MailboxPopupController final : public FinishingScreenController<MailboxPopupTweens>,
                                     public ::Engine::SceneSingleton<MailboxPopupController> {
 public:
  // Set while the mailbox closes. Debt: the mailbox's issue sets it.
  bool hide = false;
};

}  // namespace Quenthal
