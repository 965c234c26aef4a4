#pragma once
// Keeps the scene's fog off the camera on its object: fog is switched off
// just before that camera draws and put back as it was just after, so the
// other cameras draw with the scene's fog as configured.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
}

namespace PM {

class DisableFogPerCamera final : public ::Engine::Behaviour {
 public:
  void OnPreRender();
  void OnPostRender();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Handle<::Engine::Camera> camera_;
  bool revertFogState = false;
};

}  // namespace PM
