#include "screens/crafting/TalismansSelectionPopupController.h"

namespace Quenthal {

void TalismansSelectionPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
