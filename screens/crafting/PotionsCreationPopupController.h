#pragma once
// The potion cauldron: its controller and its entry animation. For now the
// set-up hooks the back action and fills the recipe list once; the
// cauldron's look and the collected resources' place come with the
// cauldron.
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

  // The back action hooked, then the recipe list filled once.
  void Setup();
};

}  // namespace Quenthal
