#pragma once
// The arguments of the system popups that take any (their openers are in
// SystemPopups.cpp): the information and the confirmation popups.

#include <string>

#include "app/popups/PopupAction.h"

namespace Quenthal {

struct InformationPopupRequest {
  std::string title;
  std::string body;
  std::string confirmationButtonMsg;
  PopupAction::Action okAction;
  // Taken and never read by the presentation.
  bool wrapAllowed = true;
  // Placed 150 in front of the depth rule (at -275 on the splash scene).
  bool forceOrder = false;
};

struct ConfirmationPopupRequest {
  std::string title;
  std::string body;
  PopupAction::Action cancelAction;
  PopupAction::Action confirmationAction;
  // Taken and never read by the presentation.
  std::string bodyColor;
  // Placed 150 in front of the depth rule.
  bool forceOrder = false;
  bool addOverlayClick = true;
};

}  // namespace Quenthal
