#pragma once
// The mythic forge: its controller and its entry animation. For now the
// set-up hooks the back action; the legendary items ready for the forge, the
// top-bar currencies and the collected resources come with the forge.
// Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class MythicForgePopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class MythicForgePopupController final : public ScreenController<MythicForgePopupTweens> {};

}  // namespace Quenthal
