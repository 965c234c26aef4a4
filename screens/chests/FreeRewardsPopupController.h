#pragma once
// The free rewards screen: its controller and its entry animation. For now
// the set-up hooks the back action and the entrance's end finishes the
// set-up; the rewards themselves come with the free-reward cycle. Main
// thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class FreeRewardsPopupController;

class FreeRewardsPopupTweens final : public FinishingScreenTweens<FreeRewardsPopupController> {};

class FreeRewardsPopupController final : public FinishingScreenController<FreeRewardsPopupTweens> {};

}  // namespace Quenthal
