#pragma once
// The colosseum screen: its controller and its entry animation. For now the
// set-up hooks the back action; the entries, timer and fight button come with
// the colosseum. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ColosseumPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held and switches the touch input
  // on, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

// As it closes, the modes map's colosseum looks at its badge again.
class ColosseumPopupController final : public ScreenController<ColosseumPopupTweens> {
 protected:
  void OnDisable() override;
};

}  // namespace Quenthal
