#pragma once
// Two fighters of a fight for weapon tests: each an object with a rigid
// body, a bare rig of its class that keeps its floating numbers, and body
// and head boxes tagged for its side at the depths the rigs have them
// (Skeleton/Container/Hips/Body, and Head under Body). The fight manager
// knows both as the active fighters. Damage 100 with a distinct share per
// attack type (AttackChain1 1.0, AttackChain2 1.1, AttackChain3 1.2,
// AttackFromJump 1.3, AttackSkill 1.4, AttackStab 1.5), so the HP a blow
// costs names the attack type it was dealt as; no criticals, no reduction.
// A rig names the next step of its chain while a swing lands: the rigs
// start in their first swing (next AttackChain2), which lands for 100.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "combat/presentation/DamageDisplayController.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/combat/items/HandWeapon.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

class WeaponFixture : public FighterFromRecord {
 protected:
  static constexpr float kMaxHP = 5000;
  static constexpr float kDamage = 100;

  void SetUp() override {
    FighterFromRecord::SetUp();
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, 0});
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The fight's first frame sets its own teams up; the fighters come after.
    host.Step();
    rolls = std::make_shared<Engine::ScriptedRandom>();
    scripted = std::make_unique<Engine::ScopedRandomSource>(rolls);
  }
  void TearDown() override {
    scripted.reset();
    FighterFromRecord::TearDown();
  }

  CharacterBase* Fighter(float x, bool isEnemy, EnumClass type = EnumClass::WeaponShield) {
    CharacterBase* fighter = Bare(x, isEnemy, type, kMaxHP);
    SkeletonController* rig = fighter->Skeleton.Get();
    rig->AttackType = EnumAttackType::AttackChain2;
    Engine::GameObject* container = Engine::GameObject::Create("Container", rig->GetTransform());
    Engine::GameObject* hips = Engine::GameObject::Create("Hips", container->GetTransform());
    Engine::GameObject* body = Engine::GameObject::Create("Body", hips->GetTransform());
    body->SetTag(isEnemy ? "EnemyBody" : "PlayerBody");
    body->AddComponent<Engine::BoxCollider>(Engine::Vector2{0, 50}, Engine::Vector2{40, 100}, true);
    Engine::GameObject* head = Engine::GameObject::Create("Head", body->GetTransform());
    head->SetTag(isEnemy ? "EnemyHead" : "PlayerHead");
    head->GetTransform()->SetLocalPosition({0, 120, 0});
    head->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{30, 30}, true);
    rig->Container = container;
    fighter->Stats->PercentDamagePerAttack = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    fighter->IS_FORCED_DAMAGE = true;
    fighter->FORCED_DAMAGE = kDamage;
    (isEnemy ? fight->Enemy : fight->Player) = fighter;
    return fighter;
  }

  // A weapon in the fighter's hand: a box of `size` at `offset` from the
  // fighter, when given one.
  WeaponController* Arm(CharacterBase* fighter, Engine::Vector2 size = {}, Engine::Vector2 offset = {}) {
    return HandWeapon(fighter, fighter->Skeleton->GetTransform(), size, offset);
  }

  // The rolls of one melee hit that lands: the dodge roll, no critical, the
  // fight's four effect rolls, and the strong-from-jump roll.
  void HitRolls(float dodge = 1, float jump = 1) { rolls->PushValues({dodge, 1, 1, 1, 1, 1, jump}); }

  static float Lost(const CharacterBase* f) { return kMaxHP - f->HP; }

  RemoteParametersFake remote;
  GameManager* fight = nullptr;
  std::shared_ptr<Engine::ScriptedRandom> rolls;
  std::unique_ptr<Engine::ScopedRandomSource> scripted;
};

}  // namespace Quenthal::Testing
