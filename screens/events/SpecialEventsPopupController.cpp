#include "screens/events/SpecialEventsPopupController.h"

#include <string>

#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

void SpecialEventsPopupTweens::TweenPopup(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void SpecialEventsPopupController::Setup(PopupLocation location, int32_t medals) {
  popupLocation = location;
  medalsEarned = medals;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::DarkenWhileShown(*popup);
}

}  // namespace Quenthal
