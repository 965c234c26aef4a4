#include "screens/crafting/TalismanDetailsPopupController.h"

#include <string>

#include "config/EnumNames.h"

namespace Quenthal {

void TalismanDetailsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

void TalismanDetailsPopupController::Setup(const Talisman& shown) {
  talisman = shown;
  RecordSetup({std::string(EnumName(shown.type)), std::to_string(shown.level), shown.isUnlocked ? "true" : "false"});
  HookBackButton();
}

}  // namespace Quenthal
