#pragma once
// The missions: its controller and its entry animation. For now the set-up
// hooks the back action; the daily quests, the achievements and the saved
// tab come with the missions. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class MissionsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class MissionsPopupController final : public ScreenController<MissionsPopupTweens> {};

}  // namespace Quenthal
