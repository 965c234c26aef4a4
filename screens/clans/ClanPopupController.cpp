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
  Play(
      direction, [this] { clanButtonsLocked = true; }, [this] { clanButtonsLocked = false; }, callback);
}

}  // namespace Quenthal
