#pragma once
// The trophy road: its controller and its entry animation. The set-up marks
// the screen as tweening and gives the road's sections their saved reward
// states; InPopupFinished, run at the end of the entrance, clears that mark,
// pays the season's diamond reward when one waits and, while the screen
// lives, pays it again whenever the game server reports new rewards. The
// sections strip, the selected hero, the season tooltip and the progress bar
// (which would hold the input and the back key until it has animated) come
// with the trophy road's sections view. Main thread.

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

 protected:
  void OnDestroy() override;

 private:
  void OnNewRewards();
  bool listening_ = false;
};

}  // namespace Quenthal
