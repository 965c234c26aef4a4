// A weapon's particle type from its stats (ties going Bleed, Arcane, Frost),
// its trail's colour, the particle effect it hangs under its container, and
// the set-up a menu fighter's weapon skips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "engine/core/Object.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "tests/combat/items/WeaponFixture.h"

namespace {

using namespace Quenthal;

// Arms a fighter, gives the weapon its particle container, trail and body, then runs Init on a set
// of stats and checks what came of it. The stats choose a damage type, and that type picks the
// trail's colour and the path of the effect. Effects come from templates that a test registers by
// path beforehand; without one, the container stays empty. The registered paths are kept in a list
// so that the end of each test can remove them.
class WeaponParticles : public Testing::WeaponFixture {
 protected:
  // Templates are registered globally by path, so one left behind would hang effects in later
  // tests that expect none.
  void TearDown() override {
    for (const std::string& path : registered) Engine::Templates::Unregister(path);
    WeaponFixture::TearDown();
  }
  // An effect template at its path, placed where its copy must keep it.
  void Effect(EnumClass type, EnumDamageType damageType) {
    const std::string path = WeaponController::ParticlesPath(type, damageType);
    // The path is captured by value, because the factory is kept and called after Effect has
    // returned.
    Engine::Templates::Register(path, [path] {
      Engine::GameObject* effect = Engine::GameObject::Create(path);
      // Away from the origin, so that a copy whose place was reset would be noticed.
      effect->GetTransform()->SetLocalPosition({1, 2, 3});
      return effect;
    });
    registered.push_back(path);
  }
  // A weapon of that class, with its particle container and trail, set up
  // from those stats.
  WeaponController* Weapon(EnumClass type, const ItemStats& stats, bool menuFighter = false) {
    CharacterBase* fighter = Fighter(0, false, type);
    // Must be set before Init, which skips most of the set-up for such a fighter.
    fighter->IsUI = menuFighter;
    WeaponController* weapon = Arm(fighter);
    // Container and trail have to exist before Init, which colours the one and fills the other.
    weapon->ParticleContainer = Engine::GameObject::Create("Particles", weapon->GetTransform());
    weapon->TrailBasic =
        Engine::GameObject::Create("Trail", weapon->GetTransform())->AddComponent<Engine::TrailRenderer>();
    // Init takes this away from a menu fighter's weapon, which a later test checks.
    weapon->GetGameObject()->AddComponent<Engine::Rigidbody>();
    // The stats travel as JSON, so a stat must survive that conversion to affect the type.
    weapon->Init(stats.ToJSON(), false, EnumDamageType::Normal, false, false);
    return weapon;
  }
  std::vector<std::string> registered;
};

TEST_F(WeaponParticles, TheStatsChooseTheTypeWithTiesGoingBleedArcaneFrost) {
  struct Case {
    const char* name;
    void (*set)(ItemStats&);
    EnumDamageType type;
  };
  // Life steal and bleeding speak for Bleed; regeneration, cooldown and speed for Arcane; stun and
  // slow for Frost. All are 0.1, so one against one is a tie and goes by the order, while two
  // against one wins outright: slow and stun beat life steal although Bleed comes first in a tie.
  const Case cases[] = {
      {"no such stat", [](ItemStats&) {}, EnumDamageType::Normal},
      {"life steal", [](ItemStats& s) { s.LifeSteal = 0.1f; }, EnumDamageType::Bleed},
      {"regeneration", [](ItemStats& s) { s.HPRegeneration = 0.1f; }, EnumDamageType::Arcane},
      {"stun", [](ItemStats& s) { s.StunChance = 0.1f; }, EnumDamageType::Frost},
      {"bleeding ties cooldown",
       [](ItemStats& s) {
         s.BleedingChance = 0.1f;
         s.DecreaseSkillCooldown = 0.1f;
       },
       EnumDamageType::Bleed},
      {"speed ties slow",
       [](ItemStats& s) {
         s.MovementSpeed = 0.1f;
         s.SlowChance = 0.1f;
       },
       EnumDamageType::Arcane},
      {"two frost stats beat one bleed stat",
       [](ItemStats& s) {
         s.SlowChance = 0.1f;
         s.StunChance = 0.1f;
         s.LifeSteal = 0.1f;
       },
       EnumDamageType::Frost},
      {"two arcane stats beat bleed and frost",
       [](ItemStats& s) {
         s.HPRegeneration = 0.1f;
         s.MovementSpeed = 0.1f;
         s.LifeSteal = 0.1f;
         s.StunChance = 0.1f;
       },
       EnumDamageType::Arcane},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemStats stats;
    c.set(stats);
    WeaponController* weapon = Weapon(EnumClass::WeaponShield, stats);
    EXPECT_EQ(weapon->MainWeaponParticleType, c.type);
    EXPECT_EQ(weapon->TrailBasic->StartColor(), VARNConstants::DamageColor.at(c.type));
    // Set-up only colours the trail; it does not start it.
    EXPECT_FALSE(weapon->TrailBasic->Emitting());
    Engine::Object::Destroy(weapon->Parent->GetGameObject());
    host.Step();
  }
}

TEST_F(WeaponParticles, TheEffectHangsUnderTheContainerFromTheClassesPath) {
  EXPECT_EQ(WeaponController::ParticlesPath(EnumClass::Spearman, EnumDamageType::Frost),
            "Prefabs/WeaponsEffects/SP/FrostStaff");
  // Both templates exist before the set-up, so finding a single Bleed child shows that the stats
  // chose and not what was available.
  Effect(EnumClass::Reaper, EnumDamageType::Bleed);
  Effect(EnumClass::Reaper, EnumDamageType::Arcane);
  ItemStats stats;
  stats.LifeSteal = 0.1f;
  WeaponController* weapon = Weapon(EnumClass::Reaper, stats);
  // A reference to the live list, so the count after the later calls includes the new children.
  const auto& children = weapon->ParticleContainer->GetTransform()->Children();
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children.front()->GetGameObject()->Name(), WeaponController::ParticlesPath(EnumClass::Reaper,
                                                                                      EnumDamageType::Bleed));
  EXPECT_EQ(children.front()->LocalPosition(), (Engine::Vector3{1, 2, 3}));
  // Any type on request; a type without a template adds nothing.
  weapon->ParticlesTest(EnumDamageType::Arcane);
  // No Frost template was registered, so of these two calls only the Arcane one adds a child,
  // making 2.
  weapon->ParticlesTest(EnumDamageType::Frost);
  EXPECT_EQ(children.size(), 2u);
}

TEST_F(WeaponParticles, ArchersAndMagesKeepTheirTrailsColour) {
  ItemStats stats;
  // Gives the weapon a type with a colour of its own, so that a trail still white means that
  // colouring was held back.
  stats.LifeSteal = 0.1f;
  for (EnumClass type : {EnumClass::Archer, EnumClass::Mage}) {
    SCOPED_TRACE(EnumName(type));
    WeaponController* weapon = Weapon(type, stats);
    EXPECT_TRUE(weapon->PreventSetupTrailColor);
    // The type is worked out as usual; only the trail is left alone.
    EXPECT_EQ(weapon->MainWeaponParticleType, EnumDamageType::Bleed);
    EXPECT_EQ(weapon->TrailBasic->StartColor(), Engine::Color::white());
    Engine::Object::Destroy(weapon->Parent->GetGameObject());
    host.Step();
  }
}

TEST_F(WeaponParticles, AMenuFightersWeaponOnlyLosesItsBody) {
  // The template is there, so the empty container below comes from the skipped set-up and not from
  // a missing effect.
  Effect(EnumClass::WeaponShield, EnumDamageType::Bleed);
  ItemStats stats;
  stats.LifeSteal = 0.1f;
  WeaponController* weapon = Weapon(EnumClass::WeaponShield, stats, true);
  // The stats are still read, but the type stays Normal although life steal would make it Bleed.
  EXPECT_FLOAT_EQ(weapon->Stats.LifeSteal, 0.1f);
  EXPECT_EQ(weapon->MainWeaponParticleType, EnumDamageType::Normal);
  EXPECT_TRUE(weapon->ParticleContainer->GetTransform()->Children().empty());
  // The body is gone only after a step, so it is looked for afterwards.
  host.Step();
  EXPECT_EQ(weapon->GetGameObject()->GetComponent<Engine::Rigidbody>(), nullptr);
}

}  // namespace
