#pragma once
// The arguments of the hub's popups that take any (their openers are in
// HubPopups.cpp): the pause and the connection error.

#include <string>

#include "app/popups/PopupAction.h"

namespace Quenthal {

// The pause's buttons past its first (resume, made by the presentation).
struct PausePopupRequest {
  PopupAction::Action restartAction;
  PopupAction::Action optionsAction;
  PopupAction::Action exitAction;
};

struct NoInternetPopupRequest {
  std::string titleKey = "ID_MULTIPLAYER_ERROR_TITLE";
  std::string bodyKey = "ID_INTERNET_NOT_REACHABLE";
  PopupAction::Action okAction;
  // Taken and never read by the presentation.
  bool wrapAllowed = true;
};

}  // namespace Quenthal
