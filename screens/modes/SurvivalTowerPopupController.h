#pragma once
// The survival tower screen: its controller and its entry animation. For now
// the set-up hooks the back action; the floors, rewards, ranking and countdown
// come with the survival tower. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SurvivalTowerPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held and switches the touch input
  // on.
  void TweenScreen(EnumTweenDirection direction);
};

// As it closes, the modes map's tower looks at its badge again.
class SurvivalTowerPopupController final : public ScreenController<SurvivalTowerPopupTweens> {
 protected:
  void OnDisable() override;
};

}  // namespace Quenthal
