#pragma once
// A fight floor for rig tests: the fight's gravity, the ground tagged
// "Ground" with its top at y -70, and fighters (a CharacterBase with a
// Rigidbody) carrying a rig made by SkeletonController::Create, parented the
// way the fighter's set-up does it, with the floating numbers' templates a
// fight rig readies on its first frame. One fixed step per frame.

#include <gtest/gtest.h>

#include "combat/fighters/CharacterBase.h"
#include "combat/rig/FightPhysics.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"
#include "game/content/DamageNumberTemplates.h"

namespace Quenthal::Testing {

// Counts what the rig tells its fighter.
class RigTestFighter : public CharacterBase {
 public:
  int jumpsPerformed = 0;
  int opponentJumps = 0;
  void OnJumpPerformed() override { ++jumpsPerformed; }
  void ReactToOpponentJump() override { ++opponentJumps; }
};

struct RigFighter {
  RigTestFighter* fighter = nullptr;
  SkeletonController* rig = nullptr;
  Engine::Rigidbody* body = nullptr;
};

class RigFixture : public ::testing::Test {
 protected:
  static Engine::TestHostOptions FixedStepFrames() {
    Engine::TestHostOptions options;
    options.frameTime = 0.02f;
    return options;
  }

  RigFixture() {
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->GetTransform()->SetPosition({0, -170, 0});
    ground->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{4000, 200}, false);
    RegisterDamageNumberTemplates();
  }
  ~RigFixture() override {
    UnregisterDamageNumberTemplates();
    Engine::RunWideState::Reset();
  }

  RigFighter Make(EnumSkeleton body, float x = 0, bool isEnemy = false, float y = -70) {
    Engine::GameObject* object = Engine::GameObject::Create("Fighter");
    object->GetTransform()->SetPosition({x, y, 0});
    RigFighter made;
    made.fighter = object->AddComponent<RigTestFighter>();
    made.body = object->AddComponent<Engine::Rigidbody>();
    made.body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    made.body->SetMass(FightPhysics::Shipped().fighterMass);
    made.rig = SkeletonController::Create(body, 0, Engine::JsonValue{}, isEnemy, false, false);
    if (!made.rig) return made;
    Engine::Transform* t = made.rig->GetTransform();
    const Engine::Vector3 scale = t->LocalScale();
    const float height = t->LocalPosition().y;
    t->SetParent(object->GetTransform(), false);
    t->SetLocalPosition({0, height, 2.5f});
    t->SetLocalScale(scale);
    made.rig->ReferencedCharacter = made.fighter;
    made.fighter->Skeleton = made.rig;
    made.fighter->IsEnemy = isEnemy;
    // The fighter the fight plays, so its controls count.
    made.fighter->IsMainCharacter = true;
    return made;
  }

  // The fighter's height above the ground in the fight's unit (270).
  static float HeightOf(const RigFighter& f) { return (f.fighter->GetTransform()->LocalPosition().y + 70) / 270; }

  Engine::TestHost host{FixedStepFrames()};
};

}  // namespace Quenthal::Testing
