#pragma once
// The talisman selection: its controller and its entry animation. For now
// the set-up hooks the back action and, as the screen hides, the inventory
// screen shows the talisman its hero wears now; the talisman buttons and the
// woven background come with the screen.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class TalismansSelectionPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class TalismansSelectionPopupController final : public ScreenController<TalismansSelectionPopupTweens> {
 public:
  void Setup();
  // The popup's hide: the open inventory's talisman view is drawn again.
  void OnPopupHide();
};

}  // namespace Quenthal
