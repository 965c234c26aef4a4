/*
 * Runs the fight camera's shake, flash and death zoom as tweens whose callbacks reach their
 * objects through handles, so a destroyed object is skipped. Shakes keep separate offsets, and the
 * camera's place moves by the change in their sum. The flash methods show one sprite and hand its
 * alpha to TweenBackgroundAlpha, which lets a single tween drive it. The death zoom may take the
 * controls and slow, aim and flash the view; a delayed step then runs the callback and Restore, in
 * that order.
 */
#include "combat/presentation/GamePlayCameraManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

bool TakesControlsInThisMode() {
  const GameMode mode = GameManager::CurrentGameMode;
  return mode == GameMode::SinglePlayer || mode == GameMode::MultiPlayer || mode == GameMode::MultiPlayerAppleTV;
}

// A hero fallen on a boss level keeps everyone's controls.
bool HeroFellOnABossLevel() {
  const GameManager* fight = GameManager::Instance();
  const CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
  const SharedManager* state = SharedManager::Instance();
  return hero && hero->HP <= 0 && state && state->SelectedLevelBossID != -1;
}

// The limits' widening on each side: less on a wider screen, none before
// the scene's anchors have measured it.
float WideningForThisScreen() {
  SharedManager* state = SharedManager::Instance();
  // A width of 1066 gives the full 250 on each side, a width of 2132 gives 125.
  const float width = state ? state->ScreenWidth() : 0;
  if (width <= 0) return 0;
  return GamePlayCameraManager::DeathWideningWidth / width * GamePlayCameraManager::DeathWidening;
}

void TweenTimeScale(float to, float seconds, ::Engine::Object* owner) {
  ::Engine::Tweens::To(&::Engine::Time::TimeScale, &::Engine::Time::SetTimeScale, to, seconds).SetTarget(owner);
}

// Tweens one of the follow's numbers, for as long as the follow lives.
void TweenFollow(CameraFollowController& follow, float CameraFollowController::*field, float to, float seconds) {
  ::Engine::Handle<CameraFollowController> held(&follow);
  ::Engine::Tweens::To([held, field] { return held ? held.Get()->*field : 0.0f; },
                       [held, field](float value) {
                         // The tween may step after the follow is gone; the handle then reads as
                         // null and the value is dropped.
                         if (CameraFollowController* f = held.Get()) f->*field = value;
                       },
                       to, seconds)
      .SetTarget(&follow);
}

}  // namespace

::Engine::Camera* GamePlayCameraManager::GetCamera() {
  // A cached camera that has been destroyed reads as null too, so it is looked up again.
  if (!camera) camera = GetComponent<::Engine::Camera>();
  return camera.Get();
}

// ---- shake ----

void GamePlayCameraManager::Shake(float strength, float time) {
  // A shake of no time is over before it would move anything.
  if (time <= 0) return;
  // A strength of 10 moves the camera by at most 2 units on each axis.
  const float reach = strength / 5;
  // The pointer is also the shake's identity: SetShakeOffset erases by pointer, so two shakes with
  // equal offsets are never mixed up.
  auto offset = std::make_shared<::Engine::Vector3>();
  shakes_.push_back(offset);
  // Only a clock for the tween. OnUpdate ignores its value, so the jitter keeps its full reach
  // until the end instead of dying down.
  auto progress = std::make_shared<float>(0.0f);
  ::Engine::Handle<GamePlayCameraManager> self(this);
  ::Engine::Tweens::To([progress] { return *progress; }, [progress](float value) { *progress = value; }, 1, time)
      .SetEase(::Engine::Ease::OutSine)
      .SetTarget(this)
      .OnUpdate([self, offset, reach] {
        GamePlayCameraManager* manager = self.Get();
        if (!manager) return;
        const float r1 = ::Engine::PresentationRandom::Range(-1.0f, 1.0f);
        const float r2 = ::Engine::PresentationRandom::Range(-1.0f, 1.0f);
        manager->SetShakeOffset(offset, {r1 * reach, r2 * reach, 0}, false);
      })
      // Also when something else kills the shake: its offset goes with it.
      .OnKill([self, offset] {
        if (GamePlayCameraManager* manager = self.Get()) manager->SetShakeOffset(offset, {}, true);
      });
}

::Engine::Vector3 GamePlayCameraManager::ShakeOffset() const {
  ::Engine::Vector3 sum;
  for (const auto& shake : shakes_) sum += *shake;
  return sum;
}

// Applies only the difference, so movement made by others between two calls is kept. With offsets
// 1 and 2 on a camera resting at 10, it stands at 13; when the first offset becomes -1, the new
// place is 13 - 3 + 1 = 11.
void GamePlayCameraManager::SetShakeOffset(const std::shared_ptr<::Engine::Vector3>& shake, ::Engine::Vector3 offset,
                                           bool done) {
  // Has to be summed before the new offset is written, or the old one could not be taken off.
  const ::Engine::Vector3 before = ShakeOffset();
  *shake = offset;
  if (done) std::erase(shakes_, shake);
  ::Engine::Transform* at = GetTransform();
  at->SetPosition(at->Position() - before + ShakeOffset());
}

// ---- flash ----

bool GamePlayCameraManager::ShowFlash(::Engine::Color color) {
  ::Engine::SlicedSprite* flash = Flash.Get();
  if (!flash) {
    ::Engine::Debug::LogWarning("GamePlayCameraManager: there is no flash sprite to flash.");
    return false;
  }
  flash->SetColor(color);
  flash->GetGameObject()->SetActive(true);
  return true;
}

void GamePlayCameraManager::PlayFlashEffect(float time, float from, float to) {
  // The full white lasts only within this call: TweenBackgroundAlpha sets the alpha to `from` at
  // once.
  if (ShowFlash(::Engine::Color::white())) TweenBackgroundAlpha(from, to, time);
}

void GamePlayCameraManager::PlayFlashEffect_PingPong(float time, float from, float to) {
  if (!ShowFlash(::Engine::Color::white().WithAlpha(from))) return;
  ::Engine::Handle<GamePlayCameraManager> self(this);
  // The way back starts from the completion of the way there, so the two never run together on the
  // sprite.
  TweenBackgroundAlpha(from, to, time, [self, time, from, to] {
    if (GamePlayCameraManager* manager = self.Get()) manager->TweenBackgroundAlpha(to, from, time);
  });
}

void GamePlayCameraManager::TweenBackgroundAlpha(float alphaFrom, float alphaTo, float fullTime,
                                                 std::function<void()> onComplete) {
  ::Engine::SlicedSprite* flash = Flash.Get();
  // Without a sprite onComplete is not called, so nothing that must happen may depend on it.
  if (!flash) {
    ::Engine::Debug::LogWarning("GamePlayCameraManager: there is no flash sprite to fade.");
    return;
  }
  // One flash at a time: an older one's tween (or its way back) would
  // fight this one over the alpha.
  ::Engine::Tweens::Kill(flash);
  // Set before the tween is made, because the tween takes its starting colour from the sprite.
  flash->SetAlpha(alphaFrom);
  ::Engine::Handle<::Engine::SlicedSprite> held(flash);
  ::Engine::Tweens::ToAlpha([held] { return held ? held->GetColor() : ::Engine::Color::white(); },
                            [held](::Engine::Color color) {
                              if (::Engine::SlicedSprite* sprite = held.Get()) sprite->SetColor(color);
                            },
                            alphaTo, fullTime)
      .SetEase(::Engine::Ease::InOutSine)
      .SetTarget(flash)
      .OnComplete(std::move(onComplete));
}

void GamePlayCameraManager::cameraZoomUpdate(float size) {
  if (::Engine::Camera* view = GetCamera()) view->SetOrthographicSize(size);
}

// Does not stop a running flash, whose next step overwrites this value.
void GamePlayCameraManager::updateAlpha(float alpha) {
  if (::Engine::SlicedSprite* flash = Flash.Get()) flash->SetAlpha(alpha);
}

// ---- death zoom ----

void GamePlayCameraManager::ZoomToPlayerWithDieAnimation(CharacterBase* character, bool doZoomAndFlash,
                                                         bool doResultScreen, std::function<void()> callback) {
  if (TakesControlsInThisMode() && !HeroFellOnABossLevel()) TakeControls();
  if (doZoomAndFlash) ZoomAndFlash(character);
  ::Engine::Handle<GamePlayCameraManager> self(this);
  // Scheduled outside the zoom's condition, so the callback and Restore follow even when nothing
  // was zoomed.
  VARNUtils::WaitForSecondsGlobal(this, DeathShotTime,
                                  VARNUtils::Action([self, callback = std::move(callback), doResultScreen] {
                                    if (callback) callback();
                                    // The handle is read only after the callback, which may have
                                    // destroyed this manager.
                                    if (GamePlayCameraManager* manager = self.Get()) manager->Restore(doResultScreen);
                                  }));
}

// Covers the fighters under the active scene's roots. It only clears the flag; Restore does not
// set it again.
void GamePlayCameraManager::TakeControls() const {
  ::Engine::Scene* scene = ::Engine::SceneManager::GetActiveScene();
  if (!scene) return;
  for (::Engine::GameObject* root : scene->GetRootGameObjects())
    for (CharacterBase* fighter : root->GetComponentsInChildren<CharacterBase>()) fighter->isControlsAvailable = false;
}

void GamePlayCameraManager::ZoomAndFlash(CharacterBase* character) {
  const bool worldBoss = GameManager::CurrentGameType == GameType::WorldBoss;
  // The fighter passed in is replaced here, whoever died. With no fight or hero it becomes null,
  // and the follow keeps its present target.
  if (worldBoss) {
    const GameManager* fight = GameManager::Instance();
    character = fight ? fight->Player.Get() : nullptr;
  }

  ::Engine::Time::SetTimeScale(VARNConstants::VARNDefaultTimeScale - DeathTimeScaleDrop);
  TweenTimeScale(DeathTimeScale, DeathZoomTime, this);
  ::Engine::Time::SetFixedDeltaTime(DeathFixedStep);
  if (::Engine::Camera* view = GetCamera()) {
    ::Engine::Handle<::Engine::Camera> held(view);
    ::Engine::Tweens::To([held] { return held ? held->OrthographicSize() : 0.0f; },
                         [held](float size) {
                           if (::Engine::Camera* c = held.Get()) c->SetOrthographicSize(size);
                         },
                         DeathOrtographicSize, DeathZoomTime)
        .SetTarget(view);
  }
  PlayFlashEffect(DeathFlashTime, 1, 0);

  CameraFollowController* follow = CameraFollowScript.Get();
  // By now the slow motion, the camera's zoom and the flash are already running; without a follow
  // only the aiming and the limits are left out.
  if (!follow) {
    ::Engine::Debug::LogWarning("GamePlayCameraManager: the death zoom has no follow to aim.");
    return;
  }
  follow->FollowSpeed = DeathFollowSpeed;
  TweenFollow(*follow, &CameraFollowController::FollowSpeed, DeathFollowSpeedEnd, DeathZoomTime);
  const SkeletonController* rig = character ? character->Skeleton.Get() : nullptr;
  if (::Engine::GameObject* container = rig ? rig->Container.Get() : nullptr)
    follow->ObjectToFollow = container->GetTransform();
  // Must come before the boundary changes below: the widening tweens work out their ends from the
  // limits as this call leaves them.
  follow->ResetBoundaries();
  if (worldBoss) {
    follow->BottomBoundary = WorldBossDeathBottomBoundary;
    follow->defaultBottomBoundary = WorldBossDeathBottomBoundary;
  }
  const float widening = WideningForThisScreen();
  // Limits of -400 and 400 on a screen 1066 wide move out to -650 and 650.
  TweenFollow(*follow, &CameraFollowController::LeftBoundary, follow->LeftBoundary - widening, DeathZoomTime);
  TweenFollow(*follow, &CameraFollowController::RightBoundary, follow->RightBoundary + widening, DeathZoomTime);
  follow->UseZoomInOut = false;
}

// Brings back only the time scale and the physics step; the camera's size and the follow's speed,
// target and limits stay as the zoom left them.
void GamePlayCameraManager::Restore(bool doResultScreen) {
  // The slowdown lasts 0.4 and this comes after 0.65, so the two tweens do not pull at the time
  // scale together.
  TweenTimeScale(VARNConstants::VARNDefaultTimeScale, RestoreTime, this);
  ::Engine::Time::SetFixedDeltaTime(FightFixedStep);
  if (!doResultScreen) return;
  if (GameManager* fight = GameManager::Instance()) fight->ShowVicoryDefeatScreen();
}

}  // namespace Quenthal
