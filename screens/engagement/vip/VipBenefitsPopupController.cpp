#include "screens/engagement/vip/VipBenefitsPopupController.h"

namespace Quenthal {

void VipBenefitsPopupTweens::TweenScreen(EnumTweenDirection direction) { Play(direction, {}, {}); }

}  // namespace Quenthal
