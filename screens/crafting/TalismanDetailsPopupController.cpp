#include "screens/crafting/TalismanDetailsPopupController.h"

#include <string>

#include "config/EnumNames.h"

namespace Quenthal {

void TalismanDetailsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void TalismanDetailsPopupController::Setup(const Talisman& shown) {
  talisman = shown;
  HookBackButton();
}

}  // namespace Quenthal
