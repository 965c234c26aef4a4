#pragma once
// The potion cauldron: its controller and its entry animation. For now the
// set-up hooks the back action, fills the recipe list once and shows or
// hides the collected resources as the player last left them; the
// cauldron's own look comes with the cauldron.
// Main thread.

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PotionsCreationPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class UIPotionsRecipesController;

class PotionsCreationPopupController final : public ScreenController<PotionsCreationPopupTweens> {
 public:
  // Set by the template; may be empty.
  ::Engine::Handle<UIPotionsRecipesController> recipesController;

  // The back action hooked, the recipe list filled once, the resources panel set.
  void Setup();
};

}  // namespace Quenthal
