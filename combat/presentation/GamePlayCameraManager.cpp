#include "combat/presentation/GamePlayCameraManager.h"

#include <utility>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"

namespace Quenthal {

namespace {
constexpr const char* kShakeId = "FightCameraShake";
constexpr const char* kFlashId = "FightCameraFlash";
}  // namespace

void GamePlayCameraManager::ZoomToPlayerWithDieAnimation(CharacterBase* fighter, bool doZoomAndFlash,
                                                         bool doResultScreen, std::function<void()> callback) {
  lastDeathShot_ = DeathShot{::Engine::Handle<CharacterBase>(fighter), doZoomAndFlash, doResultScreen};
  if (CameraFollowController* follow = CameraFollowScript.Get()) follow->FollowSpeed = DeathFollowSpeed;
  VARNUtils::WaitForSecondsGlobal(this, DeathShotTime,
                                  VARNUtils::Action([callback = std::move(callback), doResultScreen] {
                                    if (callback) callback();
                                    ::Engine::Time::SetTimeScale(VARNConstants::VARNDefaultTimeScale);
                                    ::Engine::Time::SetFixedDeltaTime(0.02f);
                                    if (!doResultScreen) return;
                                    if (GameManager* fight = GameManager::Instance()) fight->ShowVicoryDefeatScreen();
                                  }));
}

void GamePlayCameraManager::Shake(float strength, float seconds) {
  lastShake_ = CameraShake{strength, seconds};
  ::Engine::Camera* view = GetCamera();
  if (!view) return;
  ::Engine::Transform* at = view->GetTransform();
  // Back where it stood before a shake still running, then the new one.
  ::Engine::Tweens::Complete(kShakeId);
  ::Engine::Tweens::ShakePosition(at, seconds, strength).SetEase(::Engine::Ease::OutSine).SetId(kShakeId);
}

void GamePlayCameraManager::PlayFlashEffect_PingPong(float seconds, float from, float to) {
  FadeFlash(seconds, from, to, 2);
}

void GamePlayCameraManager::PlayFlashEffect(float seconds, float from, float to) { FadeFlash(seconds, from, to, 1); }

void GamePlayCameraManager::FadeFlash(float seconds, float from, float to, int32_t legs) {
  ::Engine::Tweens::Kill(kFlashId);
  flashAlpha_ = from;
  ::Engine::Handle<GamePlayCameraManager> self = this;
  ::Engine::Tweens::To([self] { return self.Get() ? self->flashAlpha_ : 0.0f; },
                       [self](float a) {
                         if (GamePlayCameraManager* camera = self.Get()) camera->flashAlpha_ = a;
                       },
                       to, seconds)
      .SetLoops(legs, ::Engine::LoopType::Yoyo)
      .SetId(kFlashId);
}

}  // namespace Quenthal
