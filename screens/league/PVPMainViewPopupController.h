#pragma once
// The PvP league screen: its controller and its entry animation. For now the
// set-up hooks the back action; the fights left, the badge, the league's end,
// the divisions, the hero formation, the woven background and the top bar
// come with the league screen. The hub slides out as the screen slides in
// and back in as it slides out, which its closing does. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PVPMainViewPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock, touch input on, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class PVPMainViewPopupController final : public ScreenController<PVPMainViewPopupTweens> {
 public:
  void Setup();

 private:
  void OnPopupHidden();
};

}  // namespace Quenthal
