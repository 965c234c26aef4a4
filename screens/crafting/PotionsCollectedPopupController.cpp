#include "screens/crafting/PotionsCollectedPopupController.h"

namespace Quenthal {

void PotionsCollectedPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
