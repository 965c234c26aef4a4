#pragma once
// The VIP benefits: its controller and its entry animation. For now the
// set-up hooks the back action; the benefit slots and the point offers of
// the current level come with the screen.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class VipBenefitsPopupTweens final : public ScreenTweens {
 public:
  // In releases no back-key lock: the screen leaves it to the queue's.
  void TweenScreen(EnumTweenDirection direction);
};

class VipBenefitsPopupController final : public ScreenController<VipBenefitsPopupTweens> {};

}  // namespace Quenthal
