#pragma once
// The profile slots: its controller and its entry animation. For now the
// set-up hooks the back action; the slots, loaded after the entry
// animation, come with the profiles.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ProfilesPopupController;

class ProfilesPopupTweens final : public FinishingScreenTweens<ProfilesPopupController> {};

class ProfilesPopupController final : public FinishingScreenController<ProfilesPopupTweens> {};

}  // namespace Quenthal
