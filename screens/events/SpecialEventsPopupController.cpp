#include "screens/events/SpecialEventsPopupController.h"

#include <string>

namespace Quenthal {

void SpecialEventsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  if (direction != EnumTweenDirection::In) {
    Play(direction, {}, {});
    return;
  }
  Play(direction, {}, [] { UnlockBackKey(); });
}

void SpecialEventsPopupController::Setup(PopupLocation location, int32_t medals) {
  popupLocation = location;
  medalsEarned = medals;
  RecordSetup({std::to_string(static_cast<int32_t>(location)), std::to_string(medals)});
  HookBackButton();
}

}  // namespace Quenthal
