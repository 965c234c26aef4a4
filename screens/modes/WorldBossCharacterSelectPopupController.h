#pragma once
// The party formation of the world boss: its controller and its entry
// animation. For now the set-up hooks the back action; the class bonus and the
// party formation come with the world boss. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class WorldBossCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class WorldBossCharacterSelectPopupController final : public ScreenController<WorldBossCharacterSelectPopupTweens> {
 public:
  void Setup();
};

}  // namespace Quenthal
