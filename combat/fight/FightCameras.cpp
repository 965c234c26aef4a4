#include "combat/fight/FightCameras.h"

#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

void CameraPositionController::HideKeyboard() {
  IsShown = false;
  KeyboardHidden.Raise();
}

void GamePlayCameraManager::ZoomToPlayerWithDieAnimation(CharacterBase* fighter, bool doZoomAndFlash,
                                                         bool doResultScreen, std::function<void()> callback) {
  lastDeathShot_ = DeathShot{::Engine::Handle<CharacterBase>(fighter), doZoomAndFlash, doResultScreen};
  if (callback) callback();
}

}  // namespace Quenthal
