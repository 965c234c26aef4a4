#include "screens/shop/ShopPopupController.h"

#include <string>

#include "app/popups/VARNPopupManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/inventory/InventoryPopupControllerNew.h"

namespace Quenthal {

void ShopPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void ShopPopupController::Setup(PopupLocation location, StartingTab tab, Cause cause, bool executeCharacterTweens,
                                bool boost) {
  popupLocation = location;
  startingTab = tab;
  cause_ = cause;
  executeCharacterTweens_ = executeCharacterTweens;
  boostPopup = boost;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    popup->SubscribeToOnHideOnce(::Engine::Delegate<void()>::Bind(this, &ShopPopupController::OnShopHidden));
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::DarkenWhileShown(*popup);
  // The bar's counters would lead into the shop again while it is open.
  if (auto* hud = TopHUDController::Instance()) hud->DisableCurrencyButtons();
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

void ShopPopupController::OnShopHidden() {
  if (auto* hud = TopHUDController::Instance()) hud->EnableCurrencyButtons();
  MenuManager* menu = MenuManager::Instance();
  if (popupLocation == PopupLocation::MainMenu) {
    if (menu) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
    if (auto* hub = MainMenuTweens::Instance()) hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In);
    return;
  }
  if (InventoryPopupControllerNew::IsOpen()) InventoryPopupControllerNew::Instance()->OnHide();
  if (startingTab == StartingTab::SkipTokens && menu) menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly);
}

}  // namespace Quenthal
