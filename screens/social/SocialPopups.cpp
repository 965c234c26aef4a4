// The openers and presenting steps of the social screens: the friends, the
// mailbox, the send-message form and the friendly fight's request. Every
// kind queues under the duplicate rule with no lock of its own; each
// presenting step makes a new instance destroyed on hide, and its show's end
// releases the queue's lock before the screen's entry animation starts. The
// send-message form always sits at -160.

#include "screens/social/SocialPopups.h"

#include <string>
#include <utility>

#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "screens/social/FriendlyBattleRequestPopup.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxPopupController.h"
#include "screens/social/SendMessagePopupController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::PlainSetup;
using PopupOpeners::PopupIn;
using PopupOpeners::ShowFreshScreenWithEntry;

// Fixed, where the other social popups ask newDepth() for theirs.
constexpr float kSendMessageDepth = -160;

}  // namespace

void VARNPopupManager::ShowFriendsPopup(Action callback, Action callbackHide) {
  // This opener only queues a request; the step of the same name with a small first letter builds
  // the popup when the request is run. The other openers here work the same way.
  addPopupToQueue(EnumPopup::Friends,
                  request(&VARNPopupManager::showFriendsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showFriendsPopup(Action, Action callbackHide) {
  // The hide callback is moved into the presentation's description, so it belongs to this one
  // showing.
  ShowFreshScreenWithEntry<FriendsPopupController>(
      *this, {EnumPopup::Friends, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

void VARNPopupManager::ShowMailboxPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::MailBox,
                  request(&VARNPopupManager::showMailboxPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showMailboxPopup(Action, Action callbackHide) {
  ShowFreshScreenWithEntry<MailboxPopupController>(
      *this, {EnumPopup::MailBox, newDepth(), {}, std::move(callbackHide)}, PlainSetup, PopupIn);
}

void VARNPopupManager::ShowSendMessagePopup(const std::string& playerId, bool isInvitationMessage, Action callback,
                                            Action callbackHide, Action successAction) {
  // The arguments are packed into a struct that holds its own copy of the player id, since the
  // caller's string may be gone by the time the queue reaches the request.
  addPopupToQueue(EnumPopup::SendMessage,
                  request(&VARNPopupManager::showSendMessagePopup,
                          SendMessagePopupRequest{playerId, isInvitationMessage, std::move(successAction)},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showSendMessagePopup(const SendMessagePopupRequest& request, Action, Action callbackHide) {
  // The depth is the constant instead of newDepth(), so the form's place does not depend on what
  // is already open.
  ShowFreshScreenWithEntry<SendMessagePopupController>(
      *this, {EnumPopup::SendMessage, kSendMessageDepth, {}, std::move(callbackHide)},
      [&](SendMessagePopupController& c) {
        // The lambda borrows request by reference, so the set-up has to run before this step
        // returns. The success action is copied, as the request is const.
        c.Setup(request.playerId, request.isInvitationMessage, request.successAction);
      },
      PopupIn);
}

void VARNPopupManager::ShowFriendlyBattlePopup(FriendlyBattlePopupRequest details, Action callback,
                                               Action callbackHide) {
  // The details come by value and are moved on, so the nickname and the accept action travel with
  // the request.
  addPopupToQueue(EnumPopup::FriendlyBattle,
                  request(&VARNPopupManager::showFriendlyBattlePopup, std::move(details), std::move(callback),
                          std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showFriendlyBattlePopup(const FriendlyBattlePopupRequest& request, Action,
                                               Action callbackHide) {
  // Goes through presentFreshPopup directly, without the PlainSetup and PopupIn steps the other
  // three pass along.
  presentFreshPopup({EnumPopup::FriendlyBattle, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      // Show runs only if the popup carries this component. It gets the name to
                      // display and the action for the invite, both from the request borrowed by
                      // reference.
                      if (auto* challenge = popup.GetComponent<FriendlyBattleRequestPopup>())
                        challenge->Show(request.nickname, request.accept);
                    });
}

}  // namespace Quenthal
