#pragma once
// The hero picker of the survival tower: its controller and its entry
// animation. The set-up hooks the back action and sets up the hero row,
// which lists every hero, picks the last one used in the tower (or the first
// unlocked) and says whether a fight may start; the weak class group of the
// floor and the fight button come with the survival tower. Main thread.

#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Quenthal {

class SurvivalCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

// The newest picker is the instance while it lives.
class SurvivalCharacterSelectPopupController final : public ScreenController<SurvivalCharacterSelectPopupTweens>,
                                    public UIPartyFormationHost,
                                    public ::Engine::SceneSingleton<SurvivalCharacterSelectPopupController> {
 public:
  static SurvivalCharacterSelectPopupController* instance() { return Instance(); }

  // The back action hooked and the hero row set up for the tower.
  void Setup();
};

}  // namespace Quenthal
