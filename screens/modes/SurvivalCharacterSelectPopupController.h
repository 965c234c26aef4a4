#pragma once
// The party formation of the survival tower: its controller and its entry
// animation. For now the set-up hooks the back action; the weak class group of
// the floor and the party formation come with the survival tower. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SurvivalCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class SurvivalCharacterSelectPopupController final : public ScreenController<SurvivalCharacterSelectPopupTweens> {
 public:
  void Setup();
};

}  // namespace Quenthal
