#include "combat/fight/FightTeamObjects.h"

#include <string>

#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {
namespace {

// The fight's floor top, where fighters stand before set-up places them.
constexpr float kFloorY = GameManager::ArenaGroundTopY;

template <class T>
T* MakeFighter(std::string name, Engine::Transform* parent, Engine::Vector3 localPosition, Engine::Vector3 scale) {
  Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
  object->GetTransform()->SetLocalPosition(localPosition);
  object->GetTransform()->SetLocalScale(scale);
  auto* body = object->AddComponent<Engine::Rigidbody>();
  body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  // The mass the jump's and the knock-backs' forces are tuned to.
  body->SetMass(FightPhysics::Shipped().fighterMass);
  return object->AddComponent<T>();
}

template <class T>
T* CopyOf(const CharacterBase& fighterTemplate, std::string name) {
  const Engine::Transform* from = fighterTemplate.GetTransform();
  T* copy = MakeFighter<T>(std::move(name), from->Parent(), from->LocalPosition(), from->LocalScale());
  // A copy shows on its template's HUD, as the template's later team mates do.
  copy->ReferencedHUD = fighterTemplate.ReferencedHUD;
  return copy;
}

}  // namespace

void BuildFightTeamObjects(GameManager& fight) {
  // Each side's template stands where its first fighter fights, so that
  // copies made beside it line up with the fighter that takes that place.
  const float middle = (fight.LeftBoundary + fight.RightBoundary) / 2;
  const float distance = VARNConstants::DefaultStartCharactersDistance();
  for (int i = 0; i < 3; ++i) {
    auto* hero = MakeFighter<PlayerController>("Player" + std::to_string(i + 1), nullptr,
                                               {middle - distance, kFloorY, 0}, {1, 1, 1});
    // Every hero of the team shows on the player's HUD when its turn comes.
    hero->ReferencedHUD = fight.HUDPlayerController;
    fight.Players.emplace_back(hero);
  }
  fight.Player = fight.Players.front();
  auto* enemy = MakeFighter<EnemyController>("Enemy", nullptr, {middle + distance, kFloorY, 0}, {1, 1, 1});
  enemy->IsEnemy = true;
  enemy->IsAI = true;
  fight.Enemy = enemy;
}

PlayerController* MakePlayerCopy(const CharacterBase& fighterTemplate) {
  return CopyOf<PlayerController>(fighterTemplate, "Player");
}

EnemyController* MakeEnemyCopy(const CharacterBase& fighterTemplate) {
  auto* enemy = CopyOf<EnemyController>(fighterTemplate, "Enemy");
  enemy->IsEnemy = true;
  enemy->IsAI = true;
  return enemy;
}

namespace FightPlacement {

void SetVisible(CharacterBase* fighter, bool visible) {
  if (fighter) fighter->GetGameObject()->SetActive(visible);
}

void SetLocalX(CharacterBase& fighter, float x) {
  Engine::Transform* t = fighter.GetTransform();
  Engine::Vector3 p = t->LocalPosition();
  p.x = x;
  t->SetLocalPosition(p);
}

void SetLocalZScale(CharacterBase& fighter, float z) {
  Engine::Transform* t = fighter.GetTransform();
  Engine::Vector3 s = t->LocalScale();
  s.z = z;
  t->SetLocalScale(s);
}

void MoveBy(CharacterBase& fighter, Engine::Vector3 by) {
  Engine::Transform* t = fighter.GetTransform();
  t->SetLocalPosition(t->LocalPosition() + by);
}

void Lock(CharacterBase& fighter) {
  fighter.isControlsAvailable = false;
  if (SkeletonController* rig = fighter.Skeleton.Get()) rig->isVulnerable = false;
  fighter.UpdateClamp = false;
}

void TakeTheField(CharacterBase& fighter, bool controls) {
  fighter.isControlsAvailable = controls;
  if (SkeletonController* rig = fighter.Skeleton.Get()) rig->isVulnerable = true;
  fighter.GoOutOfScreen = false;
  fighter.UpdateClamp = true;
  SetVisible(&fighter, true);
}

void WalkIn(CharacterBase& fighter) {
  fighter.GoIntoScreen = true;
  Lock(fighter);
  fighter.SetGoIntoScreenPosition();
}

}  // namespace FightPlacement

}  // namespace Quenthal
