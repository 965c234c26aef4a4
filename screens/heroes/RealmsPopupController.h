#pragma once
// The realm list: its controller and its entry animation. For now the set-up
// hooks the back action; the realm list, requested after the entry
// animation, comes with the realms.
// Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class RealmsPopupController;

class RealmsPopupTweens final : public FinishingScreenTweens<RealmsPopupController> {
 public:
  // In ends with the controller's FinishSetup, when it is still there, then
  // the callback; Out with the controller's Hide, then the callback. The back
  // key and the input are left to the queue.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class RealmsPopupController final : public FinishingScreenController<RealmsPopupTweens> {
 public:
  // The list's own closing step at the end of the exit.
  void Hide() { listHidden = true; }
  bool listHidden = false;
};

}  // namespace Quenthal
