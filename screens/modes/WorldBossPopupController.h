#pragma once
// The world boss screen: its controller and its entry animation. For now the
// set-up hooks the back action; the damage rewards, ranking button and boss
// information come with the world boss. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class WorldBossPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class WorldBossPopupController final : public ScreenController<WorldBossPopupTweens> {
 public:
  void Setup();
};

}  // namespace Quenthal
