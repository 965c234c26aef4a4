#include "screens/crafting/EnchantmentsPopupController.h"

namespace Quenthal {

void EnchantmentsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, UnlockBackKey); }

}  // namespace Quenthal
