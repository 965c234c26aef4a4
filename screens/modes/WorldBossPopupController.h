#pragma once
// The world boss screen: its controller and its entry animation. For now the
// set-up hooks the back action; the damage rewards, ranking button and boss
// information come with the world boss. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class WorldBossPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

class WorldBossPopupController final : public ScreenController<WorldBossPopupTweens> {};

}  // namespace Quenthal
