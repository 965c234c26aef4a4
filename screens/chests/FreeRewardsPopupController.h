#pragma once
// The free rewards screen: its controller and its entry animation. For now
// the set-up hooks the back action and the entrance's end finishes the
// set-up; the rewards themselves come with the free-reward cycle. Main
// thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class FreeRewardsPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's FinishSetup, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class FreeRewardsPopupController final : public ScreenController<FreeRewardsPopupTweens> {
 public:
  void FinishSetup() { ++finishSetupCount_; }
  int32_t FinishSetupCount() const { return finishSetupCount_; }

 private:
  int32_t finishSetupCount_ = 0;
};

}  // namespace Quenthal
