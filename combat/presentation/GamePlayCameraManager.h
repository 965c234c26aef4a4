#pragma once
// The fight camera's effects: the shake, the white flash over the fight and
// the death zoom, the slow-motion close-up that leads to the result. It sits
// on the fight camera's object, beside the camera and its follow, so a shake
// moves what the camera shows; the follow works on the camera's place
// without the shake's jitter (ShakeOffset) and puts it back after. Times are
// seconds of game time. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "combat/Forward.h"
#include "combat/presentation/CameraAnchorsController.h"
#include "combat/presentation/CameraFollowController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class SlicedSprite;
}  // namespace Engine

namespace Quenthal {

class GamePlayCameraManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<GamePlayCameraManager> {
 public:
  // The death zoom: how long it holds before its callback and the restore.
  static constexpr float DeathShotTime = 0.65f;
  // Its slow motion: this far under the default speed at once, then down to
  // DeathTimeScale over DeathZoomTime; back to the default over
  // RestoreTime once DeathShotTime has passed.
  static constexpr float DeathTimeScaleDrop = 0.3f;
  static constexpr float DeathTimeScale = 0.3f;
  static constexpr float DeathZoomTime = 0.4f;
  static constexpr float RestoreTime = 0.3f;
  // The physics step while the zoom runs, and the fight's own.
  static constexpr float DeathFixedStep = 0.006f;
  static constexpr float FightFixedStep = 0.02f;
  static constexpr float DeathOrtographicSize = 225;
  // The follow catches up at DeathFollowSpeed, easing to DeathFollowSpeedEnd.
  static constexpr float DeathFollowSpeed = 0.5f;
  static constexpr float DeathFollowSpeedEnd = 0.2f;
  // A world boss fight keeps its view this low.
  static constexpr float WorldBossDeathBottomBoundary = 45;
  // The limits widen by DeathWidening on a screen DeathWideningWidth wide,
  // less on a wider one.
  static constexpr float DeathWideningWidth = 1066;
  static constexpr float DeathWidening = 250;
  // The zoom's flash: from full white to clear.
  static constexpr float DeathFlashTime = 0.75f;

  ::Engine::Handle<CameraFollowController> CameraFollowScript;
  // Set in the scene; the follow measures the view with them.
  ::Engine::Handle<CameraAnchorsController> CameraAnchors;
  // The full-screen sprite of the flash: white, its alpha animated.
  ::Engine::Handle<::Engine::SlicedSprite> Flash;
  ::Engine::Handle<::Engine::Camera> camera;

  // The cached camera, taken from this object when not cached yet.
  ::Engine::Camera* GetCamera();

  // Jitters this object by up to strength / 5 on each axis, at random every
  // frame, for `time` seconds, then puts it back; shakes that overlap each
  // keep and take back their own offset. The jitter only moves the picture:
  // it draws from the presentation stream.
  void Shake(float strength, float time);
  // What the running shakes add to this object's place: 0 when none runs.
  ::Engine::Vector3 ShakeOffset() const;

  // A white flash, its alpha from `from` to `to` over `time`; it stays
  // active at the last alpha. A new flash replaces a running one.
  void PlayFlashEffect(float time, float from, float to);
  // The same there and back, each way over `time`.
  void PlayFlashEffect_PingPong(float time, float from, float to);
  // The flash's alpha from alphaFrom (at once) to alphaTo over fullTime
  // (in-out sine), then onComplete.
  void TweenBackgroundAlpha(float alphaFrom, float alphaTo, float fullTime, std::function<void()> onComplete = {});

  // The death zoom of a fighter's death or of the fight clock's end: takes
  // every fighter's controls (in the modes that zoom; not when the hero
  // fell on a boss level), with doZoomAndFlash slows the game, zooms the
  // camera in on the fighter's rig (the hero's in a world boss fight) and
  // flashes; DeathShotTime later, in every case, calls back, brings the
  // speed and the physics step back and, with doResultScreen, asks the
  // fight for its result screen.
  void ZoomToPlayerWithDieAnimation(CharacterBase* character, bool doZoomAndFlash, bool doResultScreen,
                                    std::function<void()> callback = {});

  // Setters of the camera's size and the flash's alpha.
  void cameraZoomUpdate(float size);
  void updateAlpha(float alpha);

 protected:
  void Start() override { GetCamera(); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  // Sets one running shake's offset (erased with `done`) and moves this
  // object by what that changes of all the shakes' offset.
  void SetShakeOffset(const std::shared_ptr<::Engine::Vector3>& shake, ::Engine::Vector3 offset, bool done);
  // Shows the flash sprite in that colour; false (and a warning) without one.
  bool ShowFlash(::Engine::Color color);
  void TakeControls() const;
  void ZoomAndFlash(CharacterBase* character);
  void Restore(bool doResultScreen);

  // Each running shake's own offset; their sum is summed anew, so it is
  // exactly 0 once the last shake is over.
  std::vector<std::shared_ptr<::Engine::Vector3>> shakes_;
};

}  // namespace Quenthal
