#pragma once
// The fight's arena for the benchmarks that run fighters: the physics world
// with the fight's gravity, the art the fighters wear and their arrows, the scene manager
// and a fight manager with the arena's edges at ±1000, and a floor whose
// top is at groundTop. The art templates go when it does.

#include <string>
#include <utility>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/ItemArtTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "game/content/UIAtlases.h"
#include "game/content/WeaponTemplates.h"

namespace Quenthal::Bench {

class FightArena {
 public:
  FightArena(Engine::TestHost& host, float groundTop) : groundTop_(groundTop) {
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    RegisterUIAtlases();
    RegisterItemArtTemplates();
    art_ = RegisterWeaponTemplates();
    Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->LeftBoundary = -1000 - GameManager::CharacterBoundaryMargin;
    manager->RightBoundary = 1000 + GameManager::CharacterBoundaryMargin;
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->GetTransform()->SetPosition({0, groundTop - 100, 0});
    ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{4000, 200}, false);
  }
  ~FightArena() {
    UnregisterItemArtTemplates();
    for (const std::string& path : art_) Engine::Templates::Unregister(path);
  }
  FightArena(const FightArena&) = delete;
  FightArena& operator=(const FightArena&) = delete;

  // A fighter from its record standing on the floor at x, with the fight's
  // body mass, built the way the fight builds it.
  CharacterBase* Fighter(const char* name, const Engine::JsonValue& record, bool isEnemy, float x,
                         bool isMainCharacter) const {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetPosition({x, groundTop_, 0});
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    body->SetMass(FightPhysics::Shipped().fighterMass);
    auto* fighter = object->AddComponent<CharacterBase>();
    fighter->BaseInitializeFromSave(record, isEnemy, -1, true, false, false, true);
    fighter->SetupFinished();
    fighter->IsMainCharacter = isMainCharacter;
    fighter->UpdateClamp = true;
    return fighter;
  }

  // The type's skill made from its template under the fighter's rig, as the
  // rig's set-up makes it; none when the fighter's rig or the skill did not
  // build.
  template <class Skill>
  static Skill* MakeSkill(CharacterBase* owner, EnumSkillType type) {
    SkeletonController* rig = owner ? owner->Skeleton.Get() : nullptr;
    return rig ? dynamic_cast<Skill*>(SkillsFactory::Instance().CreateSkill(owner, type, rig->EnsureSkillsContainer()))
               : nullptr;
  }

  GameManager* manager = nullptr;

 private:
  float groundTop_;
  std::vector<std::string> art_;
};

}  // namespace Quenthal::Bench
