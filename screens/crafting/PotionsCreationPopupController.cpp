#include "screens/crafting/PotionsCreationPopupController.h"

namespace Quenthal {

void PotionsCreationPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
