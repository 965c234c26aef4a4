#include "screens/shop/ShopPopupController.h"

#include <string>

#include "app/popups/VARNPopupManager.h"

namespace Quenthal {

void ShopPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void ShopPopupController::Setup(PopupLocation location, StartingTab tab, Cause cause, bool executeCharacterTweens,
                                bool boost) {
  popupLocation = location;
  startingTab = tab;
  cause_ = cause;
  executeCharacterTweens_ = executeCharacterTweens;
  boostPopup = boost;
  HookBackButton();
  itemsBuilt = false;
  hasOpenTab_ = false;
  // A set-up again replaces the build under way: the new tab is the one to open.
  StopRoutine(building_);
  building_ = StartRoutine(BuildShopItems());
}

::Engine::Routine ShopPopupController::BuildShopItems() {
  co_await ::Engine::NextFrame{};
  itemsBuilt = true;
  // The popup on this object is the one the manager presents (and keeps as
  // its Shop); only now may the queue go on.
  if (auto* popups = VARNPopupManager::Instance())
    if (auto* popup = GetComponent<PopupController>()) popups->ShowPopupFinished(popup);
  if (auto* tweens = tweensController.Get()) tweens->TweenScreen(ScreenTweens::EnumTweenDirection::In);
  openTab_ = startingTab;
  hasOpenTab_ = true;
}

}  // namespace Quenthal
