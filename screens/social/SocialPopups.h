#pragma once
// The arguments of the social popups that take any (their openers are in
// SocialPopups.cpp).

#include <string>

#include "app/popups/PopupAction.h"

namespace Quenthal {

struct SendMessagePopupRequest {
  std::string playerId;
  bool isInvitationMessage = false;
  // Runs once the message went out.
  PopupAction::Action successAction;
};

struct FriendlyBattlePopupRequest {
  // The challenged player's name as the popup shows it.
  std::string nickname;
  // Runs on the invite, before the popup closes.
  PopupAction::Action accept;
};

}  // namespace Quenthal
