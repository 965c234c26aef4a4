#include "screens/crafting/PotionsCreationPopupController.h"

#include "engine/device/PlayerPrefs.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIPotionsRecipesController.h"

namespace Quenthal {

void PotionsCreationPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void PotionsCreationPopupController::Setup() {
  HookBackButton();
  UIPotionsRecipesController* list = recipesController.Get();
  if (!list) return;
  list->PopulateScroll();
  // The resources panel as the player left it (shown unless hidden before), with its counts.
  if (UICollectedResources* resources = list->collectedResources.Get()) {
    if (::Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, 1) != 0)
      resources->ShowResources();
    else
      resources->HideResources(true);
  }
}

}  // namespace Quenthal
