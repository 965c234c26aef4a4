#pragma once
// The prestige level reward screen of the story map: its controller and its
// entry animation. The set-up writes the title and, by category, the body:
// "reward" shows the reward line with the value as skill points, "hard_mode"
// the hard-mode message, after the reward line when the value is at least 1;
// any other category leaves the body as it is. Main thread.

#include <cstdint>
#include <string>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PrestigeLevelRewardPopupTweens final : public ScreenTweens {
 public:
  // In ends with touch input on, one back-key unlock, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class PrestigeLevelRewardPopupController final : public ScreenController<PrestigeLevelRewardPopupTweens> {
 public:
  void Setup(const std::string& category, int32_t value);

  std::string category;
  int32_t value = 0;
};

}  // namespace Quenthal
