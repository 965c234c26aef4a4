#include "screens/crafting/PotionsCreationPopupController.h"

#include "screens/crafting/UIPotionsRecipesController.h"

namespace Quenthal {

void PotionsCreationPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void PotionsCreationPopupController::Setup() {
  HookBackButton();
  if (auto* list = recipesController.Get()) list->PopulateScroll();
}

}  // namespace Quenthal
