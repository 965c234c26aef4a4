#pragma once
// The collected potions: its controller and its entry animation. For now the
// set-up hooks the back action; the potion list comes with the potions.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PotionsCollectedPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class PotionsCollectedPopupController final : public ScreenController<PotionsCollectedPopupTweens> {};

}  // namespace Quenthal
