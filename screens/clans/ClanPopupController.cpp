#include "screens/clans/ClanPopupController.h"

#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void ClanPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>()) MainMenuTweens::TweenInWhenHidden(*popup);
}

void ClanPopupTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, [this] { clanButtonsLocked = true; }, [this] { clanButtonsLocked = false; }, callback);
}

}  // namespace Quenthal
