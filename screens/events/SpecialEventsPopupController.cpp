#include "screens/events/SpecialEventsPopupController.h"

#include <string>

namespace Quenthal {

void SpecialEventsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  Play(direction, {}, UnlockBackKey);
}

void SpecialEventsPopupController::Setup(PopupLocation location, int32_t medals) {
  popupLocation = location;
  medalsEarned = medals;
  HookBackButton();
}

}  // namespace Quenthal
