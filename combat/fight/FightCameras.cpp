#include "combat/fight/FightCameras.h"

namespace Quenthal {

void CameraPositionController::HideKeyboard() {
  IsShown = false;
  KeyboardHidden.Raise();
}

void GamePlayCameraManager::ZoomToPlayerWithDieAnimation(CharacterBase* /*fighter*/, bool /*doZoomAndFlash*/,
                                                         bool /*doResultScreen*/, std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace Quenthal
