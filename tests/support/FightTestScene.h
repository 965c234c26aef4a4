#pragma once
// The fight scene a fight test starts from: the popups and the back key on
// the first scene's "VARNManagers" object, the fight's physics and a ground
// to stand on; and fighters placed on it as their side's main fighter.
// Made on a running test host.

#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"

namespace Quenthal::Testing {

// "FightScene" active, with the managers' object (popups and back key).
inline Engine::GameObject* BuildFightTestScene(Engine::TestHost& host) {
  RegisterUIAtlases();
  RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
  Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
  Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
  BuildPopupManagers(*managers);
  Engine::GameObject* ground = Engine::GameObject::Create("Ground");
  ground->SetTag("Ground");
  ground->GetTransform()->SetPosition({0, -120, 0});
  ground->AddComponent<Engine::BoxCollider>()->SetSize({4000, 100});
  return managers;
}

// The fight's manager as the scene's builder leaves it, without fighters:
// the arena's bounds at -1000 and 1000 and both sides' HUDs. It starts on
// the next frame.
inline GameManager* AddFightTestManager(Engine::TestHost& host) {
  Engine::Runtime::BuildScope scope(host.GetRuntime());
  auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  fight->LeftBoundary = -1000;
  fight->RightBoundary = 1000;
  fight->HUDPlayerController = Engine::GameObject::Create("HUDPlayer")->AddComponent<HUDController>();
  fight->HUDEnemyController = Engine::GameObject::Create("HUDEnemy")->AddComponent<HUDController>();
  fight->HUDEnemyController->IsRight = true;
  return fight;
}

// A fighter of that body at x with 1000 HP, its side's main fighter.
template <class Fighter = CharacterBase>
Fighter* AddFightTestFighter(GameManager& fight, float x, bool isEnemy, EnumSkeleton body) {
  auto* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
  object->GetTransform()->SetPosition({x, -70, 0});
  object->AddComponent<Engine::Rigidbody>()->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  Fighter* fighter = object->template AddComponent<Fighter>();
  fighter->InitializeSkeleton(body, 0, isEnemy, Engine::JsonValue{}, false, false);
  if (fighter->Skeleton) fighter->Skeleton->ReferencedCharacter = fighter;
  fighter->Stats.emplace();
  fighter->IsEnemy = isEnemy;
  fighter->IsMainCharacter = true;
  fighter->HP = 1000;
  (isEnemy ? fight.Enemy : fight.Player) = fighter;
  (isEnemy ? fight.Enemies : fight.Players).emplace_back(fighter);
  return fighter;
}

}  // namespace Quenthal::Testing
