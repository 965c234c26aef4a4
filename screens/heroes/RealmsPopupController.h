#pragma once
// The realm list: its controller and its entry animation. For now the set-up
// hooks the back action; the realm list, requested after the entry
// animation, comes with the realms.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class RealmsPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's FinishSetup, when it is still there, then
  // the callback; Out with the controller's Hide, then the callback. The back
  // key and the input are left to the queue.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class RealmsPopupController final : public ScreenController<RealmsPopupTweens> {
 public:
  // What the screen does once it is in: the content that waited for the
  // entry animation.
  void FinishSetup() { ++finishSetupCount_; }
  int32_t FinishSetupCount() const { return finishSetupCount_; }
  // The list's own closing step at the end of the exit.
  void Hide() { ++hideCount_; }
  int32_t HideCount() const { return hideCount_; }

 private:
  int32_t finishSetupCount_ = 0;
  int32_t hideCount_ = 0;
};

}  // namespace Quenthal
