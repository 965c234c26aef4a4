#pragma once
// The trophy road: its controller and its entry animation. For now the set-up
// hooks the back action and marks the screen as tweening, and
// InPopupFinished, run at the end of the entrance, clears that mark; the
// sections, their rewards, the selected hero, the season tooltip and the
// progress bar (which would hold the input and the back key until it has
// animated) come with the trophy road. Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class TrophyRoadPopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's InPopupFinished, touch input on and one
  // back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class TrophyRoadPopupController final : public ScreenController<TrophyRoadPopupTweens> {
 public:
  void Setup();
  void InPopupFinished();

  // From the set-up until the entrance has finished.
  bool isTweening = false;
};

}  // namespace Quenthal
