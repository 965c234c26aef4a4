#pragma once
// The friends screen: its controller and its entry animation. For now the
// set-up hooks the back action; the friend list, the hearts, the requests
// indicator and the tabs come with the friends.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class FriendsPopupController;

class FriendsPopupTweens final : public FinishingScreenTweens<FriendsPopupController> {};

class FriendsPopupController final : public FinishingScreenController<FriendsPopupTweens> {};

}  // namespace Quenthal
