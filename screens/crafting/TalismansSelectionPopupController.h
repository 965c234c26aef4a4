#pragma once
// The talisman selection: its controller and its entry animation. For now
// the set-up hooks the back action; the talisman buttons and the woven
// background come with the screen.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class TalismansSelectionPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class TalismansSelectionPopupController final : public ScreenController<TalismansSelectionPopupTweens> {};

}  // namespace Quenthal
