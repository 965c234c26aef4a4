// The openers and presenting steps of the account and social screens: the
// nickname entry, the realm list, the profile slots, another player's
// profile card, the friends, the mailbox and the send-message form. Every
// kind queues under the duplicate rule with no lock of its own; each
// presenting step makes a new instance destroyed on hide, and its show's end
// releases the queue's lock before the screen's entry animation starts.
//
// Where they part: the nickname popup is kept as EnterYourName, placed 150
// in front of the depth rule and only marked DestroyOnHide once shown; the
// card is filled by its own Show; the send-message form always sits at -160.

#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/openers/OpenerSteps.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxPopupController.h"
#include "screens/social/SendMessagePopupController.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "screens/hub/EnterYourNameController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;

// How far in front of the depth rule the nickname popup sits.
constexpr float kEnterYourNameDepthOffset = 150;
constexpr float kSendMessageDepth = -160;

// The frame of the screens with a TweenPopup entry: a new instance at
// `depth`, destroyed on hide, set up, shown; the entry, then `afterEntry`.
template <class Controller, class Setup>
void ShowSocialScreen(VARNPopupManager& manager, EnumPopup kind, float depth, Action afterEntry, Action callbackHide,
                      Setup setup) {
  PopupOpeners::ShowFreshScreen<Controller>(
      manager, kind, depth, std::move(callbackHide), std::move(setup),
      [&manager, &afterEntry](PopupController* popup, Controller* controller) {
        return PopupOpeners::ShownThenTweenIn(manager, popup, controller, std::move(afterEntry));
      });
}

}  // namespace

// ---- Nickname -----------------------------------------------------------------------------

void VARNPopupManager::ShowEnterYourName(Action callback, Action callbackHide) {
  // A destroyed popup counts as absent, so the next request goes through.
  if (PopupOpeners::VisibleOrAnimating(EnterYourName)) return;
  addPopupToQueue(EnumPopup::EnterYourName,
                  request(&VARNPopupManager::showEnterYourNamePopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showEnterYourNamePopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::EnterYourName);
  if (!popup) return;
  EnterYourName = popup;
  if (auto* controller = popup->GetComponent<EnterYourNameController>()) controller->Setup();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth() - kEnterYourNameDepthOffset});
  presentPopup(popup, standardOnShown(popup, std::move(callback)), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
  popup->DestroyOnHide = true;
}

// ---- Realms and profiles ----------------------------------------------------------------

void VARNPopupManager::ShowRealmsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Realms,
                  request(&VARNPopupManager::showRealmsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showRealmsPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  ShowSocialScreen<RealmsPopupController>(*this, EnumPopup::Realms, newDepth(), std::move(callback),
                                          std::move(callbackHide), [](RealmsPopupController& c) { c.Setup(); });
}

void VARNPopupManager::ShowProfilesPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Profiles,
                  request(&VARNPopupManager::showProfilesPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showProfilesPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  ShowSocialScreen<ProfilesPopupController>(*this, EnumPopup::Profiles, newDepth(), std::move(callback),
                                            std::move(callbackHide), [](ProfilesPopupController& c) { c.Setup(); });
}

// ---- Another player's card ----------------------------------------------------------------

void VARNPopupManager::ShowProfileDetailsPopup(const std::string& id, const std::string& nickname,
                                               int32_t nickColorID, Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::ProfilDetails,
                  request(&VARNPopupManager::showProfileDetailsPopup, std::move(callback), std::move(callbackHide),
                          {}, {id, nickname, nickColorID}),
                  false);
}

void VARNPopupManager::showProfileDetailsPopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::ProfilDetails);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  // The card's own callbacks and clan context stay empty: it asks the
  // server for the profile itself.
  if (auto* card = popup->GetComponent<ProfileDetailsController>())
    card->Show(Param<std::string>(parameters, 0), Param<std::string>(parameters, 1), {}, {}, nullptr, nullptr,
               Param<int32_t>(parameters, 2), false);
  presentPopup(popup, standardOnShown(popup, {}), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
}

// ---- Friends, mailbox and messages ----------------------------------------------------------

void VARNPopupManager::ShowFriendsPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Friends,
                  request(&VARNPopupManager::showFriendsPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showFriendsPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowSocialScreen<FriendsPopupController>(*this, EnumPopup::Friends, newDepth(), {}, std::move(callbackHide),
                                           [](FriendsPopupController& c) { c.Setup(); });
}

void VARNPopupManager::ShowMailboxPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::MailBox,
                  request(&VARNPopupManager::showMailboxPopup, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showMailboxPopup(Action, ActionList, ParameterList, Action callbackHide) {
  ShowSocialScreen<MailboxPopupController>(*this, EnumPopup::MailBox, newDepth(), {}, std::move(callbackHide),
                                           [](MailboxPopupController& c) { c.Setup(); });
}

void VARNPopupManager::ShowSendMessagePopup(const std::string& playerId, bool isInvitationMessage, Action callback,
                                            Action callbackHide, Action successAction) {
  addPopupToQueue(EnumPopup::SendMessage,
                  request(&VARNPopupManager::showSendMessagePopup, std::move(callback), std::move(callbackHide), {},
                          {playerId, isInvitationMessage, std::move(successAction)}),
                  false);
}

void VARNPopupManager::showSendMessagePopup(Action, ActionList, ParameterList parameters, Action callbackHide) {
  const auto playerId = Param<std::string>(parameters, 0);
  const bool invitation = Param<bool>(parameters, 1);
  const auto success = Param<Action>(parameters, 2);
  ShowSocialScreen<SendMessagePopupController>(
      *this, EnumPopup::SendMessage, kSendMessageDepth, {}, std::move(callbackHide),
      [&](SendMessagePopupController& c) { c.Setup(playerId, invitation, success); });
}

}  // namespace Quenthal
