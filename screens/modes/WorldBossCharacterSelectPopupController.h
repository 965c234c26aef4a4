#pragma once
// The hero picker of the world boss: its controller and its entry animation.
// The set-up hooks the back action and sets up the hero row, which lists
// every hero, picks the first with free fights left and says whether a
// fight may start; the class bonus and the fight button come with the world
// boss. Main thread.

#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Quenthal {

class WorldBossCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

// The newest picker is the instance while it lives.
class WorldBossCharacterSelectPopupController final : public ScreenController<WorldBossCharacterSelectPopupTweens>,
                                    public UIPartyFormationHost,
                                    public ::Engine::SceneSingleton<WorldBossCharacterSelectPopupController> {
 public:
  static WorldBossCharacterSelectPopupController* instance() { return Instance(); }

  // The back action hooked and the hero row set up for the world boss.
  void Setup();
};

}  // namespace Quenthal
