/*
 * Reports the hidden keyboard and times the end of a death shot: the request is stored at once,
 * and the rest waits in one delayed action.
 */
#include "combat/fight/FightCameras.h"

#include <utility>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/Time.h"

namespace Quenthal {

void CameraPositionController::HideKeyboard() {
  // The flag drops before the event, so a listener that reads IsShown already sees false.
  IsShown = false;
  KeyboardHidden.Raise();
}

void GamePlayCameraManager::ZoomToPlayerWithDieAnimation(CharacterBase* fighter, bool doZoomAndFlash,
                                                         bool doResultScreen, std::function<void()> callback) {
  lastDeathShot_ = DeathShot{::Engine::Handle<CharacterBase>(fighter), doZoomAndFlash, doResultScreen};
  VARNUtils::WaitForSecondsGlobal(this, DeathShotTime,
                                  VARNUtils::Action([callback = std::move(callback), doResultScreen] {
                                    // Runs before the time scale and physics step are set, so a
                                    // speed the callback sets is overwritten by the next two
                                    // lines.
                                    if (callback) callback();
                                    ::Engine::Time::SetTimeScale(VARNConstants::VARNDefaultTimeScale);
                                    ::Engine::Time::SetFixedDeltaTime(0.02f);
                                    if (!doResultScreen) return;
                                    if (GameManager* fight = GameManager::Instance()) fight->ShowVicoryDefeatScreen();
                                  }));
}

}  // namespace Quenthal
