#pragma once
// The world boss screen: its controller and its entry animation. For now the
// set-up hooks the back action and the fight button leads to the hero
// selection; the damage rewards, ranking button, boss information and the
// fight button's countdown come with the world boss screen. Main thread.

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class WorldBossPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

class WorldBossPopupController final : public ScreenController<WorldBossPopupTweens> {
 public:
  // Set by the template's builder.
  ::Engine::Handle<::Engine::UIItem> buttonFight;

  // Unless the back key is held: the hero selection opens over the screen,
  // holding a level of its own until its entrance ends.
  void FightButton();

 protected:
  void OnEnable() override;
  // As it closes, the modes map's lair looks at its badge again.
  void OnDisable() override;
};

}  // namespace Quenthal
