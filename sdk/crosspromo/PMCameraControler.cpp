/*
 * Counts the uses of the overlay camera and switches the camera when the count crosses between 0
 * and 1. Enable, disable and update first try to get hold of a camera, then apply the count to it
 * if there is one.
 */
#include "sdk/crosspromo/PMCameraControler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

::Engine::Camera* PMCameraControler::FindVelmoCamera() {
  ::Engine::Camera* found = nullptr;
  // The loop runs on after a match, so the last of several cameras with this name wins.
  for (::Engine::Camera* camera : ::Engine::Camera::AllCameras())
    if (camera->GetGameObject()->Name() == CameraName) found = camera;
  return found;
}

void PMCameraControler::FindIfNoneHeld() {
  if (!velmoCamera) velmoCamera = FindVelmoCamera();
}

::Engine::Camera* PMCameraControler::VelmoCamera() {
  FindIfNoneHeld();
  return velmoCamera.Get();
}

void PMCameraControler::EnableVelmoCamera() {
  FindIfNoneHeld();
  ++cameraSemafor;
  if (QZLogger::DEBUG())
    QZLogger::Info("PMCameraControler EnableVelmoCamera " + std::to_string(cameraSemafor), LogPriority::Low);
  // Tested after counting: from -1, one call gives 0 and the camera stays off; the next gives 1
  // and turns it on.
  if (cameraSemafor > 0 && velmoCamera) velmoCamera->SetEnabled(true);
}

void PMCameraControler::DisableVelmoCamera() {
  FindIfNoneHeld();
  --cameraSemafor;
  if (QZLogger::DEBUG())
    QZLogger::Info("PMCameraControler DisableVelmoCamera " + std::to_string(cameraSemafor), LogPriority::Low);
  if (cameraSemafor < 1 && velmoCamera) velmoCamera->SetEnabled(false);
}

// Brings a camera that was found late in line with uses counted before it existed.
void PMCameraControler::UpdateCamera() {
  FindIfNoneHeld();
  if (velmoCamera) velmoCamera->SetEnabled(cameraSemafor > 0);
}

}  // namespace PM
