#pragma once
// The main camera of a window test: one world unit a pixel for a window
// `windowHeight` pixels high, looking from `position` (in front of the
// scene, so a negative depth).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Camera.h"

namespace Quenthal::Testing {

inline Engine::Camera* PixelCamera(Engine::Vector3 position, int windowHeight) {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(position);
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(windowHeight / 2.0f);
  return camera;
}

}  // namespace Quenthal::Testing
