#include "screens/crafting/MythicForgePopupController.h"

namespace Quenthal {

void MythicForgePopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
