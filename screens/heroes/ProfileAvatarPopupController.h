#pragma once
// The avatar picker: its controller and its entry animation. The avatar
// grid comes with the profiles; TweenInFinished runs at the entrance end.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ProfileAvatarPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's TweenInFinished and one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class ProfileAvatarPopupController final : public ScreenController<ProfileAvatarPopupTweens> {
 public:
  // The grid is filled once the entrance is over.
  void TweenInFinished() { tweenInFinished = true; }
  bool tweenInFinished = false;
};

}  // namespace Quenthal
