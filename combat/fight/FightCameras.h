#pragma once
// The fight scene's cameras: the shift that makes room for the on-screen
// keyboard, the fight camera's follow settings and the death camera. Main
// thread.

#include <functional>
#include <optional>

#include "combat/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Quenthal {

// Moves the camera up while an on-screen keyboard is open and back when it
// closes. Nothing in the game opens the shift yet, so hiding only reports
// it. While it lives it is the central state's way to hide the keyboard.
class CameraPositionController : public ::Engine::Behaviour,
                                 public ::Engine::SceneSingleton<CameraPositionController> {
 public:
  bool IsShown = false;
  // Raised when the camera starts moving back.
  ::Engine::Event<> KeyboardHidden;

  void HideKeyboard();

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  NeighbourEntry<void()> hideKeyboardEntry_{SharedManagerNeighbours::HideKeyboard, [this] { HideKeyboard(); }};
};

// What the fight camera follows and where it rests: the view's half height
// and the camera's height once the countdown has framed the arena, and the
// arena's boundary objects. Debt: the following itself comes with the fight
// cameras; for now the script keeps what it is given.
class CameraFollowScript : public ::Engine::Behaviour {
 public:
  float defaultOrtographicSize = 450;
  float TopBoundary = 230;
  ::Engine::Handle<::Engine::Transform> ObjectToFollow;
  ::Engine::Handle<::Engine::GameObject> LeftBoundaryObject;
  ::Engine::Handle<::Engine::GameObject> RightBoundaryObject;
};

// The fight camera and the camera that follows a fighter's death.
class GamePlayCameraManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<GamePlayCameraManager> {
 public:
  // How long the death camera holds before it calls back, in game time.
  static constexpr float DeathShotTime = 0.65f;

  ::Engine::Handle<CameraFollowScript> cameraFollowScript;
  ::Engine::Handle<::Engine::Camera> camera;
  ::Engine::Camera* GetCamera() const { return camera.Get(); }

  // What the death camera was last asked to show.
  struct DeathShot {
    ::Engine::Handle<CharacterBase> fighter;
    bool doZoomAndFlash = false;
    bool doResultScreen = false;
  };

  // Keeps what it was asked and, DeathShotTime later, calls back, puts the
  // game speed and the physics step back and, with doResultScreen, asks the
  // fight for its result screen. Debt: the zoom and flash come with the
  // fight's cameras.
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

 protected:
  void OnDestroy() override { ReleaseInstance(); }

 private:
  std::optional<DeathShot> lastDeathShot_;
  std::optional<CameraShake> lastShake_;
};

}  // namespace Quenthal
