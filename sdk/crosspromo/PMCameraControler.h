#pragma once
// Switches the SDK's overlay camera "VelmoCamera" on only while some view
// uses it. Each show takes one use and each close gives one back; the count
// is not floored, so unbalanced releases keep the camera off until enough
// uses are taken again. A camera is searched by name among the enabled
// cameras while none is held; once held, that reference is used (the
// camera is then found even while off). Without a camera only the count
// moves. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"

namespace Engine {
class Camera;
}

namespace PM {

class PMCameraControler {
 public:
  static constexpr const char* CameraName = "VelmoCamera";

  // The last enabled camera named "VelmoCamera", or null.
  static ::Engine::Camera* FindVelmoCamera();
  static void EnableVelmoCamera();
  static void DisableVelmoCamera();
  // Applies the count to the camera: on exactly while it is above 0. At the
  // plug-in manager's readiness this turns the camera off until a view
  // needs it.
  static void UpdateCamera();

  static int32_t CameraSemafor() { return cameraSemafor; }
  // The camera held, or null.
  static ::Engine::Camera* HeldCamera() { return velmoCamera.Get(); }
  // The camera held, searched for first while none is: also found once
  // readiness has switched it off, which a search by name no longer does.
  static ::Engine::Camera* VelmoCamera();

 private:
  static void FindIfNoneHeld();

  static inline int32_t cameraSemafor = 0;
  static inline ::Engine::Handle<::Engine::Camera> velmoCamera;
  static inline ::Engine::RunWide runWide_{cameraSemafor, velmoCamera};
};

}  // namespace PM
