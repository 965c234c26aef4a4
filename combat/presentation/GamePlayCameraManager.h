#pragma once
// The fight camera's manager: the camera, its follow (the fight's
// presentation, combat/presentation/), the death camera and the shake. Main
// thread.

#include <cstdint>
#include <functional>
#include <optional>

#include "combat/Forward.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/CameraFollowController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Quenthal {

// The fight camera and the camera that follows a fighter's death.
class GamePlayCameraManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<GamePlayCameraManager> {
 public:
  // How long the death camera holds before it calls back, in game time.
  static constexpr float DeathShotTime = 0.65f;
  static constexpr float DeathFollowSpeed = 0.5f;

  // The follow, and the anchors that measure the visible width.
  ::Engine::Handle<CameraFollowController> CameraFollowScript;
  ::Engine::Handle<CameraAnchorsController> CameraAnchors;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Camera* GetCamera() const { return camera.Get(); }

  // What the death camera was last asked to show.
  struct DeathShot {
    ::Engine::Handle<CharacterBase> fighter;
    bool doZoomAndFlash = false;
    bool doResultScreen = false;
  };

  // Keeps what it was asked, makes the follow catch up faster (DeathFollowSpeed)
  // and, DeathShotTime later, calls back, puts the game speed and the
  // physics step back and, with doResultScreen, asks the fight for its
  // result screen. Debt: the slow motion, the zoom and the flash come with
  // the fight's art.
  void ZoomToPlayerWithDieAnimation(CharacterBase* fighter, bool doZoomAndFlash, bool doResultScreen,
                                    std::function<void()> callback = {});
  const std::optional<DeathShot>& LastDeathShot() const { return lastDeathShot_; }

  // Shakes the fight camera with that strength (world units) over that
  // many seconds, easing out; a new shake replaces a running one.
  struct CameraShake {
    float strength = 0;
    float seconds = 0;
  };
  void Shake(float strength, float seconds);
  const std::optional<CameraShake>& LastShake() const { return lastShake_; }

  // A white flash over the fight that fades from `from` to `to` over
  // `seconds` and back over as long again; a new flash replaces a running
  // one. Debt: the overlay comes with the fight's art; the alpha is kept
  // for it.
  void PlayFlashEffect_PingPong(float seconds, float from, float to);
  // The flash fading once from `from` to `to` over `seconds`.
  void PlayFlashEffect(float seconds, float from, float to);
  float FlashAlpha() const { return flashAlpha_; }

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  // The flash in `legs` runs of `seconds`, turning round after each: one
  // run fades from `from` to `to`, two come back to `from`.
  void FadeFlash(float seconds, float from, float to, int32_t legs);

  std::optional<DeathShot> lastDeathShot_;
  std::optional<CameraShake> lastShake_;
  float flashAlpha_ = 0;
};

}  // namespace Quenthal
