#include "screens/league/PVPMainViewPopupController.h"

#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void PVPMainViewPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (auto* hub = MainMenuTweens::Instance())
    hub->TweenScreen(direction == EnumTweenDirection::In ? MainMenuTweens::EnumTweenDirection::Out
                                                         : MainMenuTweens::EnumTweenDirection::In);
  Play(direction, {}, ReleaseBackKeyAndInput, callback);
}

void PVPMainViewPopupController::Setup() {
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    popup->SubscribeToOnHideOnce(::Engine::Delegate<void()>::Bind(this, &PVPMainViewPopupController::OnPopupHidden));
}

void PVPMainViewPopupController::OnPopupHidden() {
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(PVPMainViewPopupTweens::EnumTweenDirection::Out);
}

}  // namespace Quenthal
