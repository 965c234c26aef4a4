#include "screens/heroes/SkinsSelectionPopupController.h"

#include "app/save/VARNSaveLoadManager.h"
#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void SkinsSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void SkinsSelectionPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 1);
}

}  // namespace Quenthal
