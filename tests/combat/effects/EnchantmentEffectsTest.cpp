// The weapon enchantments' effects through the rig: the fire field's burns
// by reach, the poison bubbles' one share per attacker, the lightning's
// strikes, and the ice bullets' least interval and growing pool.

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/effects/EffectAura.h"
#include "combat/effects/EffectFireField.h"
#include "combat/effects/EffectIceBullet.h"
#include "combat/effects/EffectPoisonBubbles.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/effects/EffectsFixture.h"

namespace {

using namespace Quenthal;
using Aura = EffectAura::EnumAura;
using Parameters = SkeletonController::EnchantmentParameters;

// The effects hang on the rigs and not on the tests: each rig keeps them in effectsMap under a
// text key, the hero's aura and field on the hero, poison and lightning on the target. The tests
// start them through the rig and then look them up there.
class EnchantmentEffects : public Testing::EffectsFixture {
 protected:
  // Gives null both when nothing is kept under the key and when the effect there is of another
  // type, so a check against null covers the two.
  template <class T>
  static T* Kept(const CharacterBase* f, const std::string& key) {
    const auto& map = f->Skeleton->effectsMap;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
  }
  // Gives the fighter an aura of this kind. The parameters are, in order, the damage factor, the
  // interval and the cast chance.
  static void GiveAura(CharacterBase* f, Aura kind, const Parameters& parameters) {
    f->Skeleton->PlayEnchantmentAura(EnumEffect::Aura, parameters, kind);
  }
  // Counts the bullets in flight. The pool may hold empty entries, which are skipped.
  static size_t Busy(const EffectIceBullet& ice) {
    return static_cast<size_t>(std::count_if(ice.bullets.begin(), ice.bullets.end(),
                                             [](const auto& b) { return b && b->isBusy; }));
  }
};

TEST_F(EnchantmentEffects, TheFireFieldBurnsAtOnceWhoComesBackIntoReach) {
  CharacterBase* hero = Fighter(0, false, 100);
  CharacterBase* enemy = Fighter(300, true);
  // Half a blow per burn and one second between burns. PlayFireEffectOwner below reads these and
  // sets up both the aura and the field.
  hero->Skeleton->enchantmentParameters = Parameters{0.5f, 1, 0};
  hero->Skeleton->PlayFireEffectOwner();
  auto* aura = Kept<EffectAura>(hero, "AFire");
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->auraID, Aura::Fire);
  EXPECT_EQ(aura->auraSprite->GetColor(), aura->colors[3]);
  auto* field = Kept<EffectFireField>(hero, "FireField");
  ASSERT_NE(field, nullptr);
  // The reach decides the positions used below: an enemy at 300 is inside it, one at 900 is
  // outside.
  EXPECT_FLOAT_EQ(field->skillDistance, 830);
  // A repeated aura only takes the new parameters.
  GiveAura(hero, Aura::Fire, Parameters{0.5f, 1, 0.3f});
  EXPECT_EQ(Kept<EffectAura>(hero, "AFire"), aura);
  EXPECT_FLOAT_EQ(hero->Skeleton->currentAura.at(Aura::Fire).castChance, 0.3f);

  // The first burn comes with the first frame: 0.5 times a blow of 100 is 50. After 0.9 s more the
  // one second interval is not over yet; another 0.15 s takes it past and brings the second burn.
  host.Step();
  EXPECT_FLOAT_EQ(Lost(enemy), 50) << "inside the reach: burns at once, half a blow";
  host.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(Lost(enemy), 50);
  host.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(Lost(enemy), 100) << "and again after the tick time";

  enemy->GetTransform()->SetPosition({900, -70, 0});
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(Lost(enemy), 100) << "out of reach";
  // Only some 0.3 s have passed since the last burn. A field that merely kept counting would wait
  // out the rest of the second, so this proves that leaving the reach makes the next burn due at
  // once.
  enemy->GetTransform()->SetPosition({300, -70, 0});
  host.Step();
  EXPECT_FLOAT_EQ(Lost(enemy), 150) << "back in reach: at once, not a tick time after the last burn";

  // The enemy stays within reach this time but cannot be hurt for 0.3 s, and that too makes the
  // next burn due at once.
  enemy->Skeleton->isVulnerable = false;
  host.StepSeconds(0.3);
  enemy->Skeleton->isVulnerable = true;
  host.Step();
  EXPECT_FLOAT_EQ(Lost(enemy), 200) << "after a moment out of harm's way, likewise";
}

TEST_F(EnchantmentEffects, EachAttackersPoisonCountsOnce) {
  CharacterBase* first = Fighter(0, false);
  CharacterBase* second = Fighter(-100, false);
  CharacterBase* enemy = Fighter(300, true);
  first->Skeleton->PlayPoisonEffect(enemy, 1);
  EXPECT_EQ(Kept<EffectPoisonBubbles>(enemy, "PoisonBubbles"), nullptr) << "no poison aura, no poison";
  EXPECT_FALSE(enemy->IsWeakened);

  // Each attacker needs an aura of its own, since its share of 0.5 and the interval of 2 s come
  // from there.
  for (CharacterBase* attacker : {first, second})
    GiveAura(attacker, Aura::Poison, Parameters{0.5f, 2, 1});
  first->Skeleton->PlayPoisonEffect(enemy, 1);
  auto* bubbles = Kept<EffectPoisonBubbles>(enemy, "PoisonBubbles");
  ASSERT_NE(bubbles, nullptr);
  EXPECT_TRUE(enemy->IsWeakened);
  EXPECT_FLOAT_EQ(bubbles->damageModifier, 0.5f);
  EXPECT_FLOAT_EQ(bubbles->EffectInterval, 2);
  first->Skeleton->PlayPoisonEffect(enemy, 1);
  EXPECT_FLOAT_EQ(bubbles->damageModifier, 0.5f) << "the same attacker again";
  second->Skeleton->PlayPoisonEffect(enemy, 1);
  EXPECT_EQ(Kept<EffectPoisonBubbles>(enemy, "PoisonBubbles"), bubbles) << "one effect per key";
  EXPECT_FLOAT_EQ(bubbles->damageModifier, 1) << "a second attacker adds its share";
  // The newest attacker to add a share becomes the creator, so the ticks are now worked out from
  // its blow. The repeated hit by the first one below adds nothing.
  EXPECT_EQ(bubbles->EffectCreator.Get(), second);
  first->Skeleton->PlayPoisonEffect(enemy, 1);
  EXPECT_FLOAT_EQ(bubbles->damageModifier, 1) << "the first one is counted already";

  // The bubbles tick a blow of their creator times the modifier.
  host.StepSeconds(2.05);
  EXPECT_FLOAT_EQ(Lost(enemy), 110) << "on a weakened target";
}

TEST_F(EnchantmentEffects, LightningStrikesAgainThroughTheKeptEffect) {
  CharacterBase* hero = Fighter(0, false, 100);
  CharacterBase* enemy = Fighter(300, true);
  hero->Skeleton->PlayLightningEffect(enemy, -1, false);
  EXPECT_FLOAT_EQ(Lost(enemy), 0) << "no lightning aura";
  GiveAura(hero, Aura::Lightning, Parameters{2, 1, 1});
  // A factor of -1 means that the aura's own is used: 2 times 100 is 200. The damage is there as
  // soon as the call returns, without a frame.
  hero->Skeleton->PlayLightningEffect(enemy, -1, false);
  EffectBase* strike = Kept<EffectBase>(enemy, "Lightning");
  ASSERT_NE(strike, nullptr);
  EXPECT_FLOAT_EQ(Lost(enemy), 200) << "the aura's own factor";
  // Longer than the strike's one second, so it has finished, but it stays in the enemy's map and
  // can be used again.
  host.StepSeconds(1.2);
  EXPECT_TRUE(strike->isFinished);
  // The given 0.5 takes the place of the aura's 2 and adds 50, which makes 250 in all.
  hero->Skeleton->PlayLightningEffect(enemy, 0.5f, true);
  EXPECT_EQ(Kept<EffectBase>(enemy, "Lightning"), strike);
  EXPECT_FALSE(strike->isFinished) << "a strike brings it back";
  EXPECT_FLOAT_EQ(strike->EffectTime, 1);
  EXPECT_FLOAT_EQ(Lost(enemy), 250) << "the given factor";

  hero->Skeleton->ClearEnchantmentEffect(hero);
  EXPECT_TRUE(hero->Skeleton->effectsMap.empty());
}

TEST_F(EnchantmentEffects, IceShotsKeepTheirIntervalAndThePoolGrows) {
  // Starts near the left edge and without an enemy, so the bullets have almost the whole arena to
  // cross and stay in flight long enough to be counted together.
  CharacterBase* hero = Fighter(-950, false);
  GiveAura(hero, Aura::Ice, Parameters{1, 1, 1});
  hero->Skeleton->PlayIceEffect();
  auto* ice = Kept<EffectIceBullet>(hero, "IceBullet");
  ASSERT_NE(ice, nullptr);
  ASSERT_EQ(ice->bullets.size(), 2u);
  host.StepSeconds(0.1);
  // Only 0.1 s after the first shot, which is too soon: the shot is dropped and not saved up, as
  // the count is still 1 later on.
  hero->Skeleton->PlayIceEffect();
  host.StepSeconds(0.15);
  EXPECT_EQ(Busy(*ice), 1u) << "two shots 0.1 s apart fire one bullet";
  host.StepSeconds(0.1);
  EXPECT_EQ(Busy(*ice), 1u);

  // The least interval counts from when the effect first shows, with its
  // first bullet.
  host.StepSeconds(0.25);
  hero->Skeleton->PlayIceEffect();
  host.StepSeconds(0.25);
  EXPECT_EQ(Busy(*ice), 2u);
  EXPECT_EQ(ice->bullets.size(), 2u);
  // The two pooled bullets are still in the air, and 0.25 s since the last shot is enough. The
  // pool must grow to 3, as taking a busy bullet would cut its flight short.
  hero->Skeleton->PlayIceEffect();
  host.StepSeconds(0.25);
  EXPECT_EQ(Busy(*ice), 3u) << "both pooled bullets fly: a third joins the pool";
  EXPECT_EQ(ice->bullets.size(), 3u);

  host.StepSeconds(1.5);
  EXPECT_EQ(Busy(*ice), 0u) << "past the arena's edge they come back without a hit";
}

TEST_F(EnchantmentEffects, AnIceBulletBreaksOnTheFirstOpponentItReaches) {
  CharacterBase* hero = Fighter(-500, false, 100);
  CharacterBase* enemy = Fighter(0, true);
  GiveAura(hero, Aura::Ice, Parameters{0.5f, 1, 1});
  hero->Skeleton->PlayIceEffect();
  auto* ice = Kept<EffectIceBullet>(hero, "IceBullet");
  ASSERT_NE(ice, nullptr);
  // After 0.3 s the bullet is still on its way across the 500 units to the enemy. By 0.6 s it has
  // hit for 0.5 times 100 and is free in the pool again.
  host.StepSeconds(0.3);
  EXPECT_EQ(Busy(*ice), 1u);
  host.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Lost(enemy), 50);
  EXPECT_EQ(Busy(*ice), 0u);
}

}  // namespace
