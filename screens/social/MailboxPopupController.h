#pragma once
// The mailbox: its controller and its entry animation. For now the set-up
// hooks the back action; the messages, the tabs and the claim, reply and
// delete commands come with the mailbox.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class MailboxPopupController;

class MailboxPopupTweens final : public FinishingScreenTweens<MailboxPopupController> {};

class MailboxPopupController final : public FinishingScreenController<MailboxPopupTweens> {};

}  // namespace Quenthal
