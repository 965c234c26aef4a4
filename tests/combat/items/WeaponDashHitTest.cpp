// A hit of a charging fighter's weapon: a strong skill blow through a block,
// times the damage percent of the dash the rig is in, then the weapon's
// while-charge callbacks: a Charge ends at its hit, a Shadow Strike goes
// on; a helper weapon leaves the dash alone.

#include <gtest/gtest.h>

#include <cmath>

#include "combat/skills/SkillController.h"
#include "engine/core/Object.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// A dash skill that counts how often it was stopped.
class StopCounter : public SkillController {
 public:
  int stops = 0;
  void StopSkill() override { ++stops; }
};

class WeaponDashHit : public Testing::WeaponFixture {
 protected:
  StopCounter* Dash(SkeletonController& rig, EnumSkillType type, float percent) {
    auto* skill = Engine::GameObject::Create("Dash", rig.GetTransform())->AddComponent<StopCounter>();
    skill->SkillType = type;
    skill->Skill_DamagePercent = percent;
    rig.Skills[type] = skill;
    return skill;
  }
};

TEST_F(WeaponDashHit, AChargingRigsHitIsAStrongUnblockableBlowOfItsDashsPercent) {
  struct Case {
    const char* name;
    bool shadowStrike;
    bool helperWeapon;
    float percent;  // of the dash the rig is in
    int chargeCallbacks;
    int shadowCallbacks;
    int chargeStops;
  };
  const Case cases[] = {
      {"a charge ends at its hit", false, false, 2, 1, 0, 1},
      {"a shadow strike goes on", true, false, 3, 1, 1, 0},
      {"a helper weapon leaves the charge alone", false, true, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* attacker = Fighter(0, false);
    CharacterBase* target = Fighter(100, true);
    WeaponController* weapon = Arm(attacker);
    SkeletonController& rig = *attacker->Skeleton;
    StopCounter* charge = Dash(rig, EnumSkillType::Charge, 2);
    Dash(rig, EnumSkillType::ShadowStrike, 3);
    rig.IsWhileCharge = true;
    rig.IsWhileShadowStrike = c.shadowStrike;
    rig.IsWhileChargeDealingDamage = rig.IsWhileAttackAnimationAndDamageDealEnabled = true;
    rig.SuccessfulChainAttacks = 3;
    weapon->IsHelperWeapon = c.helperWeapon;
    // Blocking, facing the attacker.
    target->Skeleton->IsWhileBlock = true;
    target->Skeleton->IsFlipped = true;
    int chargeCallbacks = 0, shadowCallbacks = 0;
    CharacterBase* struck = nullptr;
    weapon->OnDealDamageWhileCharge = [&chargeCallbacks] { ++chargeCallbacks; };
    weapon->OnDealDamageWhileShadowStrike = [&](CharacterBase* hit) {
      ++shadowCallbacks;
      struck = hit;
      EXPECT_EQ(chargeCallbacks, 1) << "after the while-charge callback";
    };
    HitRolls();
    weapon->DealDamage(target->Skeleton.Get(), false);

    EXPECT_FLOAT_EQ(Lost(target), std::floor(kDamage * 1.4f * c.percent)) << "a skill blow, not blocked";
    EXPECT_EQ(rig.SuccessfulChainAttacks, 0) << "a strong blow";
    EXPECT_FALSE(rig.IsWhileAttackAnimationAndDamageDealEnabled);
    EXPECT_EQ(chargeCallbacks, c.chargeCallbacks);
    EXPECT_EQ(shadowCallbacks, c.shadowCallbacks);
    EXPECT_EQ(struck, c.shadowCallbacks ? target : nullptr);
    EXPECT_EQ(charge->stops, c.chargeStops);
    Engine::Object::Destroy(attacker->GetGameObject());
    Engine::Object::Destroy(target->GetGameObject());
    host.Step();
    while (rolls->PendingValues() > 0) rolls->Value();
  }
}

}  // namespace
