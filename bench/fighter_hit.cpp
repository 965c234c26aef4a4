// One single-blow hit from the weapon's contact to the target's lost HP:
// the contact's checks (the rig's swing, the other side's body tag, the rig
// three levels above the box), the dodge roll, the damage roll, the fight's
// effect rolls, the strong-blow rolls and the target's damage intake with
// its floating number, hurt reaction and voice. Two fighters built from
// their records the way the fight builds them, the hero's weapon in its
// hand. Goal: under 20 µs a hit.
//
// Checked: every timed hit cost the target HP.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/scenes/VARNScenesManager.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestHost.h"

namespace {

using namespace Quenthal;

constexpr double kGoalUs = 20;
constexpr float kGroundTop = -70;

CharacterBase* Fighter(const char* name, const char* record, bool isEnemy, float x) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({x, kGroundTop, 0});
  object->AddComponent<Engine::Rigidbody>()->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
  auto* fighter = object->AddComponent<CharacterBase>();
  fighter->BaseInitializeFromSave(Engine::JsonReader::Parse(record).value, isEnemy, -1, true, false, false, true);
  fighter->SetupFinished();
  fighter->IsMainCharacter = true;
  return fighter;
}

// The first box of the rig tagged as its body.
Engine::BoxCollider* BodyBox(const CharacterBase& fighter, const char* tag) {
  std::vector<const Engine::Transform*> open{fighter.Skeleton->GetTransform()};
  while (!open.empty()) {
    const Engine::Transform* t = open.back();
    open.pop_back();
    if (t->GetGameObject()->CompareTag(tag))
      if (auto* box = t->GetGameObject()->GetComponent<Engine::BoxCollider>()) return box;
    for (const Engine::Transform* child : t->Children()) open.push_back(child);
  }
  return nullptr;
}

void BM_SingleBlowHit(benchmark::State& state) {
  Engine::RunWideState::Reset();
  {
    Engine::TestHost host({.frameTime = 1.0f / 60.0f});
    host.Step();
    Engine::PhysicsWorld::Install(host.GetRuntime()).SetGravity({0, SkeletonController::FightGravity()});
    Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    CharacterBase* hero = Fighter("Hero", R"({"Skeleton":"0","Level":"10","Items":[]})", false, -40);
    CharacterBase* enemy = Fighter("Enemy", R"({"Skeleton":"1","Level":"10","Items":[]})", true, 40);
    fight->Player = hero;
    fight->Enemy = enemy;
    fight->Players = {hero};
    fight->Enemies = {enemy};
    // Health that a hit visibly lowers (a float keeps whole units here),
    // topped up before it could run out, so the fight never ends.
    constexpr float kMaxHP = 1e6f;
    enemy->IS_FORCED_MAX_HP = true;
    enemy->FORCED_MAX_HP = kMaxHP;
    enemy->HP = kMaxHP;
    // Every hit lands: no dodge.
    enemy->IS_FORCED_DODGE = true;
    enemy->FORCED_DODGE = 0;

    SkeletonController* rig = hero->Skeleton.Get();
    Engine::BoxCollider* body = enemy->Skeleton ? BodyBox(*enemy, "EnemyBody") : nullptr;
    if (!rig || !body || !rig->RightWeaponContainer) {
      state.SkipWithError("the fighters' rigs did not build (are the resources found?)");
      return;
    }
    Engine::GameObject* object = Engine::GameObject::Create("Weapon", rig->RightWeaponContainer->GetTransform());
    auto* weapon = object->AddComponent<WeaponController>();
    weapon->ItemType = EnumItemType::Weapon;
    weapon->ItemClass = rig->Type;
    weapon->Parent = hero;
    weapon->Init("{}", false, EnumDamageType::Normal, false, false);
    hero->Weapon = weapon;
    rig->MainWeapon = weapon;
    host.Step();

    long hits = 0, missed = 0;
    for (auto _ : state) {
      rig->IsWhileAttack = true;
      rig->IsWhileAttackAnimationAndDamageDealEnabled = true;
      if (enemy->HP < kMaxHP / 2) enemy->HP = kMaxHP;
      const float before = enemy->HP;
      weapon->detectCollision(body);
      if (enemy->HP < before)
        ++hits;
      else
        ++missed;
    }
    if (missed > 0)
      state.SkipWithError((std::to_string(missed) + " of " + std::to_string(hits + missed) +
                           " hits cost no HP")
                              .c_str());
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["goal_us"] = kGoalUs;
  }
  Engine::RunWideState::Reset();
}
BENCHMARK(BM_SingleBlowHit)->Unit(benchmark::kMicrosecond);

}  // namespace
