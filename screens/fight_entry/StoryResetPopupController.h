#pragma once
// The story reset and prestige information screen: its controller and its
// entry animation. The set-up titles the screen by category ("reset" and
// "small_reset" the reset itself, "info" and "small_info" its information);
// the levels and bonuses come with the story map. FinishSetup runs at the
// entrance end. Main thread.

#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class StoryResetPopupController;

class StoryResetPopupTweens final : public FinishingScreenTweens<StoryResetPopupController> {
 public:
  // In ends with the controller's FinishSetup, touch input on, one back-key
  // unlock, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class StoryResetPopupController final : public FinishingScreenController<StoryResetPopupTweens> {
 public:
  void Setup(const std::string& category);

  std::string category;
};

}  // namespace Quenthal
