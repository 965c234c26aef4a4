#include "screens/clans/ClanPopupController.h"

#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

void ClanPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::DarkenWhileShown(*popup);
}

void ClanPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::Out)
    if (auto* controller = GetComponent<ClanPopupController>()) controller->closing = true;
  Play(
      direction, [this] { clanButtonsLocked = true; }, [this] { clanButtonsLocked = false; }, callback);
}

}  // namespace Quenthal
