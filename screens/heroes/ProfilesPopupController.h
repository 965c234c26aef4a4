#pragma once
// The profile slots: its controller and its entry animation. For now the
// set-up hooks the back action; the slots, loaded after the entry
// animation, come with the profiles.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ProfilesPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's FinishSetup, when it is still there, then
  // the callback; the back key and the input are left to the queue.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class ProfilesPopupController final : public ScreenController<ProfilesPopupTweens> {
 public:
  // What the screen does once it is in: the content that waited for the
  // entry animation.
  void FinishSetup() { ++finishSetupCount_; }
  int32_t FinishSetupCount() const { return finishSetupCount_; }

 private:
  int32_t finishSetupCount_ = 0;
};

}  // namespace Quenthal
