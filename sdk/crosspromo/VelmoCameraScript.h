#pragma once
// Sits on the overlay camera "VelmoCamera" and keeps its orthographic size
// at half the screen height in whole pixels, so that one world unit is one
// screen pixel: for the first five seconds after it is made (the screen
// settles while the application starts) and two frames after each
// resolution change the plug-in manager reports. A new size re-lays out
// the cross-promotion view. While it lives it fills the platform engine's
// camera hooks (readiness and resolution change). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class Camera;
}

namespace PM {

class VelmoCameraScript final : public ::Engine::Behaviour,
                                public ::Engine::SceneSingleton<VelmoCameraScript, ::Engine::Registration::WhenFound> {
 public:
  // The object template of the camera the platform engine makes.
  static constexpr const char* TemplatePath = "VelmoCamera";
  // Layer 31 holds only what the overlay camera draws.
  static constexpr int Layer = 31;

  // Recomputes the size two ends of frame from now; nothing without a script.
  static void RecalculateCameraSize();
  // Recomputes the size at once; nothing without a script.
  static void RecalculateCameraSizeNow();

  ::Engine::Camera* VelmoCamera() const { return velmoCamera.Get(); }
  // The size the camera takes for the screen now: half its height, the
  // remainder dropped.
  static int TargetSize();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RecalculateSizeNow();
  ::Engine::Routine RecalculateAfterTwoFrames();
  ::Engine::Routine FollowScreenAfterStart();

  ::Engine::Handle<::Engine::Camera> velmoCamera;
};

}  // namespace PM
