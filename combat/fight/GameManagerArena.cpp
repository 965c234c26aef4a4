// GameManager: the arena by number, the camera's connection to it, and the
// special events' layout.

#include <fmt/format.h>

#include <string>

#include "combat/fight/EnvironmentController.h"
#include "combat/fight/FightCameras.h"
#include "combat/fight/GameManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

void GameManager::initEnvironment() {
  const std::string path = fmt::format("{}{:03}", EnvironmentPrefabPrefix, EnvironmentID);
  Engine::Transform* layer = EnvironmentLayer.Get();
  if (!layer || !Engine::Templates::Contains(path)) return;
  // The arena replaces the floor the scene was built with.
  for (Engine::Transform* child : layer->Children()) Engine::Object::Destroy(child->GetGameObject());
  Engine::GameObject* arena = Engine::Templates::Instantiate(path, layer);
  if (!arena) return;
  Environment = arena;
  auto* environment = arena->GetComponent<EnvironmentController>();
  Engine::Transform* left = arena->GetTransform()->Find("LeftBoundary");
  Engine::Transform* right = arena->GetTransform()->Find("RightBoundary");
  if (environment) {
    if (!environment->LeftBoundary && left) environment->LeftBoundary = left->GetGameObject();
    if (!environment->RightBoundary && right) environment->RightBoundary = right->GetGameObject();
    if (environment->LeftBoundary) left = environment->LeftBoundary->GetTransform();
    if (environment->RightBoundary) right = environment->RightBoundary->GetTransform();
  }
  if (!left || !right) {
    Engine::Debug::LogError(fmt::format("GameManager.initEnvironment: the arena \"{}\" has no boundaries.", path));
    return;
  }
  LeftBoundary = left->Position().x;
  RightBoundary = right->Position().x;
}

// Debt: the camera's framing of the arena comes with the fight cameras; for
// now it takes the arena's boundary objects.
void GameManager::initGameplayCamera() {
  GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  CameraFollowController* follow = cameras ? cameras->CameraFollowScript.Get() : nullptr;
  const EnvironmentController* environment =
      Environment ? Environment->GetComponent<EnvironmentController>() : nullptr;
  if (!follow || !environment) return;
  follow->LeftBoundaryObject = environment->LeftBoundary;
  follow->RightBoundaryObject = environment->RightBoundary;
}

// Debt: the special events' layout comes with the arena's set-up.
void GameManager::initSpecialEvents() {}

}  // namespace Quenthal
