// A weapon's blow carries its wielder's enchantment auras: the poison aura
// poisons and weakens the target with every blow, the lightning aura
// strikes unless the weapon locks it for one blow.

#include <gtest/gtest.h>

#include "combat/effects/EffectAura.h"
#include "combat/items/WeaponController.h"
#include "tests/combat/effects/EffectsFixture.h"

namespace {

using namespace Quenthal;
using Aura = EffectAura::EnumAura;
using Parameters = SkeletonController::EnchantmentParameters;

class WeaponEnchantments : public Testing::EffectsFixture {
 protected:
  WeaponController* Arm(CharacterBase* fighter) {
    auto* weapon = Engine::GameObject::Create("Weapon", fighter->Skeleton->GetTransform())
                       ->AddComponent<WeaponController>();
    weapon->Parent = fighter;
    weapon->ForcedApplyEffects = false;  // no bleeding, slow or stun rolls
    fighter->Weapon = weapon;
    return weapon;
  }
  static bool Kept(const CharacterBase* f, const char* key) { return f->Skeleton->effectsMap.count(key) > 0; }
};

TEST_F(WeaponEnchantments, ABlowCarriesThePoisonAuraAndTheLightningUnlessLocked) {
  CharacterBase* hero = Fighter(0, false);
  CharacterBase* enemy = Fighter(300, true);
  WeaponController* weapon = Arm(hero);
  weapon->DealDamage(enemy->Skeleton.Get(), false);
  EXPECT_FALSE(enemy->IsWeakened) << "no aura, nothing more";

  hero->Skeleton->PlayEnchantmentAura(EnumEffect::Aura, Parameters{0.5f, 2, 1}, Aura::Poison);
  hero->Skeleton->PlayEnchantmentAura(EnumEffect::Aura, Parameters{2, 1, 1}, Aura::Lightning);
  weapon->lockLightning = true;
  weapon->DealDamage(enemy->Skeleton.Get(), false);
  EXPECT_TRUE(enemy->IsWeakened);
  EXPECT_TRUE(Kept(enemy, "PoisonBubbles"));
  EXPECT_FALSE(Kept(enemy, "Lightning")) << "locked for this blow";
  EXPECT_FALSE(weapon->lockLightning) << "the lock lasts one blow";

  enemy->Skeleton->isVulnerable = true;
  weapon->DealDamage(enemy->Skeleton.Get(), false);
  EXPECT_TRUE(Kept(enemy, "Lightning"));
}

}  // namespace
