#include "screens/heroes/SkinsSelectionPopupController.h"

#include "app/save/VARNSaveLoadManager.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

void SkinsSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void SkinsSelectionPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::LightInventoryWhileShown(*popup);
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 1);
}

}  // namespace Quenthal
