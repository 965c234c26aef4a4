#pragma once
// The avatar picker: its controller and its entry animation. The avatar
// grid comes with the profiles; TweenInFinished runs at the entrance end.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ProfileAvatarPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's TweenInFinished and one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class ProfileAvatarPopupController final : public ScreenController<ProfileAvatarPopupTweens> {
 public:
  void TweenInFinished() { ++tweenInFinishedCount_; }
  int32_t TweenInFinishedCount() const { return tweenInFinishedCount_; }

 private:
  int32_t tweenInFinishedCount_ = 0;
};

}  // namespace Quenthal
