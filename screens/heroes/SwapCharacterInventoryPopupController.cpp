#include "screens/heroes/SwapCharacterInventoryPopupController.h"

namespace Quenthal {

void SwapCharacterInventoryPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

void SwapCharacterInventoryPopupController::Setup() {
  HookBackButton();
  firstCharacter = EnumClass::Count;
  secondCharacter = EnumClass::Count;
}

}  // namespace Quenthal
