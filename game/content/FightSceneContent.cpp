#include "game/content/FightSceneContent.h"

#include "combat/fight/FightCameras.h"
#include "combat/fight/FightMoveControls.h"
#include "combat/fight/FootStepsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/HUDController.h"
#include "combat/fight/RelationsArmorElements.h"
#include "combat/fight/TimerInGameplay.h"
#include "engine/core/GameObject.h"

namespace Quenthal {
namespace {

HUDController* SideHUD(const char* name, Engine::Transform* parent) {
  Engine::GameObject* side = Engine::GameObject::Create(name, parent);
  auto* hud = side->AddComponent<HUDController>();
  hud->ComboCounter = Engine::GameObject::Create("ComboCounter", side->GetTransform())
                          ->AddComponent<ComboCounterController>();
  hud->avatars = Engine::GameObject::Create("Avatars", side->GetTransform())->AddComponent<AvatarsController>();
  return hud;
}

}  // namespace

void BuildFightContent(GameManager& fight) {
  Engine::Transform* root = fight.GetTransform();
  fight.HUDPlayerController = SideHUD("HUDPlayer", root);
  fight.HUDEnemyController = SideHUD("HUDEnemy", root);
  fight.timerInGameplay = Engine::GameObject::Create("TimerInGameplay", root)->AddComponent<TimerInGameplay>();

  Engine::GameObject* input = Engine::GameObject::Create("InputMovementContainer", root);
  input->AddComponent<LeftRightButtonsController>();
  input->AddComponent<ThumbstickController>();

  Engine::GameObject::Create("FootStepsManager", root)->AddComponent<FootStepsManager>();
  Engine::GameObject::Create("RelationsArmorElements", root)->AddComponent<RelationsArmorElements>();
  Engine::GameObject* cameras = Engine::GameObject::Create("Cameras", root);
  cameras->AddComponent<CameraPositionController>();
  cameras->AddComponent<GamePlayCameraManager>();
}

}  // namespace Quenthal
