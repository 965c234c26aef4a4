#pragma once
// The profile slots: its controller and its entry animation. For now the
// set-up hooks the back action; the slots, loaded after the entry
// animation, come with the profiles.
// Main thread.

#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ProfilesPopupController;

class ProfilesPopupTweens final : public FinishingScreenTweens<ProfilesPopupController> {};

class ProfilesPopupController final : public FinishingScreenController<ProfilesPopupTweens> {
 public:
  // The key of the empty slot a new profile starts in, stored by its create
  // button for the realm list's choice.
  static inline std::string selectedProfileKey;
};

}  // namespace Quenthal
