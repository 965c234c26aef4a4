#include "screens/heroes/SkinsSelectionPopupController.h"

#include "app/save/VARNSaveLoadManager.h"

namespace Quenthal {

void SkinsSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void SkinsSelectionPopupController::Setup() {
  HookBackButton();
  VARNSaveLoadManager::Instance().SetInt("NewSkinsVisited", 1);
}

}  // namespace Quenthal
