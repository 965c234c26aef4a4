#pragma once
// The wheel of fortune: its controller and its entry animation. For now the
// set-up hooks the back action; the wheel, the spin-token offers and the
// token counters come with the wheel.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class WheelOfFortunePopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class WheelOfFortunePopupController final : public ScreenController<WheelOfFortunePopupTweens> {};

}  // namespace Quenthal
