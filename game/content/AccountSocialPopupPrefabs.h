#pragma once
// The templates of the account and social screens: the nickname entry (with
// its name field), the realm list, the profile slots, another player's
// profile card, the friends, the mailbox and the send-message form. Each is
// the shared popup frame with its title and a close button, and the screen's
// controller (with its animation class, linked as tweensController, where it
// has one) beside the PopupController.

namespace Quenthal {

void RegisterAccountSocialPopupTemplates();

}  // namespace Quenthal
