#pragma once
// The collected potions: its controller and its entry animation. For now the
// set-up hooks the back action and fills the brewed-potions list; taking a
// potion closes the screen through its popup.
// Main thread.

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PotionsCollectedPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class UICreatedPotionsController;

class PotionsCollectedPopupController final : public ScreenController<PotionsCollectedPopupTweens> {
 public:
  // Set by the template; may be empty.
  ::Engine::Handle<UICreatedPotionsController> createdPotionsController;

  // The back action hooked, then the list filled.
  void Setup();
  // Closes the screen through its popup.
  void InitiateHidePopup();
};

}  // namespace Quenthal
