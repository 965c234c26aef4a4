// A weapon's extra collider passing what enters it to the weapon, so it
// hits like the weapon itself.

#include <gtest/gtest.h>

#include "combat/fight/PassCollisionsController.h"
#include "engine/physics/BoxCollider.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// Lays an extra box over a target and steps the physics twice, first with no weapon behind the box
// and then with one, so that WeaponToPassColliders alone separates no damage from a full hit.
class PassCollisions : public Testing::WeaponFixture {};

TEST_F(PassCollisions, AnExtraColliderOfAWeaponHitsAsTheWeapon) {
  CharacterBase* attacker = Fighter(0, false);
  CharacterBase* target = Fighter(500, true);
  WeaponController* weapon = Arm(attacker);  // no box of its own
  Engine::GameObject* extra = Engine::GameObject::Create("Blade", attacker->Skeleton->GetTransform());
  extra->GetTransform()->SetLocalPosition({20, 50, 0});
  extra->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, Engine::Vector2{20, 20}, true);
  auto* pass = extra->AddComponent<PassCollisionsController>();
  host.Step();
  attacker->Skeleton->IsWhileAttack = attacker->Skeleton->IsWhileAttackAnimationAndDamageDealEnabled = true;
  target->GetTransform()->SetPosition({30, -70, 0});
  const auto touch = [&] {
    for (int i = 0; i < 3; ++i) {
      rolls->PushValues({1, 1, 1, 1, 1, 1, 1});
      host.StepSeconds(0.02);
    }
  };
  touch();
  EXPECT_FLOAT_EQ(Lost(target), 0) << "without its weapon it passes nothing";
  // The target already stands in the box, so the box goes off for a step and on again to make the
  // contact begin anew once the weapon is set.
  extra->SetActive(false);
  host.StepSeconds(0.02);
  extra->SetActive(true);
  pass->WeaponToPassColliders = weapon;
  touch();
  // One hit exactly, though the contact lasts three steps.
  EXPECT_FLOAT_EQ(Lost(target), kDamage);
}

}  // namespace
