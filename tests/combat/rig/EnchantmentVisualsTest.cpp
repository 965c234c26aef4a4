// The rig's enchantment layer: the weapon's enchantment starts its auras
// (and the fire field) under fixed keys, an aura kind is made once, poison
// bubbles are shared per target, lightning strikes with a forced or the
// aura's own factor and a mythic Paladin's comes twice, and a dragon has
// no auras.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "combat/effects/EffectAura.h"
#include "combat/effects/EffectPoisonBubbles.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Time.h"
#include "tests/combat/effects/EffectsFixture.h"

namespace Quenthal {
namespace {

using Aura = EffectAura::EnumAura;
using Parameters = EnchantmentParameters;
using Piece = EnchantmentsManager::EnchantmentPiece;

// Drives the skeleton's enchantment calls on fighters from the fixture and reads the outcome from
// two places: effectsMap, which holds the running effects by key, and currentAura, which holds the
// parameters by aura kind. Tests of the set-up arm a fighter first and then call
// SetupEnchantments, with a static override supplying the parameters. Tests of poison and
// lightning skip the weapon and give the aura directly, then play the effect on an enemy. The
// override is shared by the whole process, so it has to be taken back after a test.
class EnchantmentVisuals : public Testing::EffectsFixture {
 protected:
  // The override is static and one test's lambda captures a local vector by reference, so a
  // leftover would write into a dead stack frame. It goes before the base fixture tears down.
  void TearDown() override {
    EnchantmentsManager::parametersOverride = nullptr;
    EffectsFixture::TearDown();
  }

  static std::set<std::string> Keys(const CharacterBase* f) {
    std::set<std::string> keys;
    // An entry whose handle is already empty is left out, so an effect that has ended does not
    // count as a key even if its entry is still in the map.
    for (const auto& [key, effect] : f->Skeleton->effectsMap)
      if (effect) keys.insert(key);
    return keys;
  }
  // Gives null for a missing key. The pointer is borrowed from the map's handle; tests compare it
  // to tell a kept effect from a newly made one.
  static EffectBase* Kept(const CharacterBase* f, const std::string& key) {
    const auto& map = f->Skeleton->effectsMap;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.Get();
  }
  // Makes the piece on a child object of the fighter but does not equip it: the caller still has
  // to put it in Weapon, Shield or an item slot.
  template <class T>
  static T* Worn(CharacterBase* f, const char* name, EnchantmentType type, int32_t level) {
    auto* item = Engine::GameObject::Create(name, f->GetTransform())->AddComponent<T>();
    item->EnchantmentType = type;
    item->EnchantmentLevel = level;
    return item;
  }
  // Links both ways, the weapon to its fighter and the fighter to its weapon. It starts no aura;
  // that takes SetupEnchantments afterwards.
  static void Arm(CharacterBase* f, EnchantmentType type, int32_t level = 1) {
    WeaponController* weapon = Worn<WeaponController>(f, "Weapon", type, level);
    weapon->Parent = f;
    f->Weapon = weapon;
  }
  // Takes the fighters off the field before the next case.
  void Dismiss(std::initializer_list<CharacterBase*> fighters) {
    // The lists and the two pointers are emptied before the frames run, so those frames cannot
    // reach a destroyed fighter through the fight.
    for (CharacterBase* f : fighters) Engine::Object::Destroy(f->GetGameObject());
    fight->Players.clear();
    fight->Enemies.clear();
    fight->Player = nullptr;
    fight->Enemy = nullptr;
    host.Step(2);
  }
  // Goes round the weapon and the override, so a test picks the aura's exact parameters.
  static void GiveAura(CharacterBase* f, Aura kind, const Parameters& parameters) {
    f->Skeleton->PlayEnchantmentAura(EnumEffect::Aura, parameters, kind);
  }
};

TEST_F(EnchantmentVisuals, TheWeaponsEnchantmentStartsItsAurasUnderTheirKeys) {
  struct Case {
    const char* name;
    EnchantmentType weapon;
    // Goes into the skeleton's isUI. The two fire rows differ in nothing else, which pins the
    // missing FireField on the menu flag.
    bool menuRig;
    std::set<std::string> keys;
  };
  const Case cases[] = {
      {"none", EnchantmentType::None, false, {}},
      {"poison", EnchantmentType::Poison, false, {"APoison"}},
      {"lightning", EnchantmentType::Lightning, false, {"ALightning"}},
      {"ice", EnchantmentType::Ice, false, {"AIce"}},
      {"fire on a fight rig", EnchantmentType::Fire, false, {"AFire", "FireField"}},
      {"fire on a menu rig", EnchantmentType::Fire, true, {"AFire"}},
  };
  // The values are damageModifier, ticksTime and castChance in that order, so 0.25 is the chance
  // checked below. Looking at the weapon alone is enough here, as the hero wears nothing else.
  EnchantmentsManager::parametersOverride = [](Piece weapon, Piece, Piece, Piece) {
    return weapon.type == EnchantmentType::None ? Parameters{} : Parameters{0.5f, 1, 0.25f};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* hero = Fighter(0, false);
    hero->Skeleton->isUI = c.menuRig;
    Arm(hero, c.weapon);
    hero->Skeleton->SetupEnchantments();
    EXPECT_EQ(Keys(hero), c.keys);
    // The fire field is an effect but no aura: fire on a fight rig has two keys in effectsMap and
    // still one entry in currentAura.
    EXPECT_EQ(hero->Skeleton->currentAura.size(), c.keys.empty() ? 0u : 1u);
    for (const auto& [kind, parameters] : hero->Skeleton->currentAura) {
      EXPECT_FLOAT_EQ(parameters.castChance, 0.25f);
      // The cast gives null both for a missing key and for an effect of another type, so the
      // assert below covers the two before auraID is read.
      auto* aura = dynamic_cast<EffectAura*>(Kept(hero, SkeletonController::AuraKey(kind)));
      ASSERT_NE(aura, nullptr);
      EXPECT_EQ(aura->auraID, kind);
    }
    // Set-up again starts over: the old effects are ended, one of each kind.
    std::vector<Engine::Handle<EffectBase>> before;
    // Handles are kept instead of raw pointers because a handle can still be asked whether its
    // effect exists after the effect is gone.
    for (const auto& [key, effect] : hero->Skeleton->effectsMap) before.push_back(effect);
    // No frame is stepped between this call and the checks, so the old effects must be gone by the
    // time it returns.
    hero->Skeleton->SetupEnchantments();
    EXPECT_EQ(Keys(hero), c.keys);
    for (const auto& old : before) EXPECT_FALSE(old) << "ended and gone at once";
    Engine::Object::Destroy(hero->GetGameObject());
    host.Step(2);
  }
}

TEST_F(EnchantmentVisuals, TheFourPiecesAreReadInOrderWithTheShieldBeforeTheGear) {
  std::vector<Piece> seen;
  // Each call overwrites the list, so it holds the pieces of the latest set-up; the shield check
  // at the end relies on that.
  EnchantmentsManager::parametersOverride = [&](Piece weapon, Piece armor, Piece helmet, Piece gear) {
    seen = {weapon, armor, helmet, gear};
    return Parameters{0.75f, 1.5f, 0.5f};
  };
  CharacterBase* hero = Fighter(0, false);
  // The levels 7, 3, 2 and 4 all differ, so swapped pieces show up even though weapon and armor
  // share the lightning type.
  Arm(hero, EnchantmentType::Lightning, 7);
  hero->SetItem(EnumItemType::Armor, Worn<ArmorController>(hero, "Armor", EnchantmentType::Lightning, 3));
  hero->SetItem(EnumItemType::Helmet, Worn<ArmorController>(hero, "Helmet", EnchantmentType::Poison, 2));
  hero->SetItem(EnumItemType::AdditionalGear, Worn<ArmorController>(hero, "Gear", EnchantmentType::Ice, 4));
  hero->Skeleton->SetupEnchantments();
  ASSERT_EQ(seen.size(), 4u);
  const std::pair<EnchantmentType, int32_t> gearFirst[] = {
      {EnchantmentType::Lightning, 7}, {EnchantmentType::Lightning, 3}, {EnchantmentType::Poison, 2},
      {EnchantmentType::Ice, 4}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].type, gearFirst[i].first) << i;
    EXPECT_EQ(seen[i].level, gearFirst[i].second) << i;
  }
  // The one result lands in two places: the skeleton's own enchantmentParameters and the entry of
  // the weapon's aura kind.
  EXPECT_FLOAT_EQ(hero->Skeleton->enchantmentParameters.damageModifier, 0.75f);
  EXPECT_FLOAT_EQ(hero->Skeleton->currentAura.at(Aura::Lightning).ticksTime, 1.5f);

  // The ice gear of level 4 stays on, so finding fire of level 9 in the fourth place shows that
  // the shield wins over worn gear.
  hero->Shield = Worn<ShieldController>(hero, "Shield", EnchantmentType::Fire, 9);
  hero->Skeleton->SetupEnchantments();
  EXPECT_EQ(seen[3].type, EnchantmentType::Fire) << "a shield is the fourth piece";
  EXPECT_EQ(seen[3].level, 9);
}

TEST_F(EnchantmentVisuals, AKnownAuraKindOnlyTakesTheNewParameters) {
  CharacterBase* hero = Fighter(0, false);
  GiveAura(hero, Aura::Poison, Parameters{0.5f, 2, 1});
  EffectBase* aura = Kept(hero, "APoison");
  ASSERT_NE(aura, nullptr);
  GiveAura(hero, Aura::Poison, Parameters{0.25f, 1, 0.5f});
  // The same pointer means that the running aura was kept; the new numbers are looked for in
  // currentAura instead.
  EXPECT_EQ(Kept(hero, "APoison"), aura);
  EXPECT_EQ(Keys(hero), std::set<std::string>{"APoison"});
  EXPECT_FALSE(aura->isFinished);
  EXPECT_FLOAT_EQ(hero->Skeleton->currentAura.at(Aura::Poison).damageModifier, 0.25f);
  EXPECT_FLOAT_EQ(hero->Skeleton->currentAura.at(Aura::Poison).ticksTime, 1);
  // A kind outside the four is no aura.
  GiveAura(hero, Aura::None, Parameters{1, 1, 1});
  EXPECT_EQ(hero->Skeleton->currentAura.count(Aura::None), 0u);
}

TEST_F(EnchantmentVisuals, PoisonBubblesArePerTargetAndTakeOverOnlyForAnotherOwner) {
  CharacterBase* first = Fighter(0, false);
  CharacterBase* second = Fighter(-100, false);
  CharacterBase* enemy = Fighter(300, true);
  GiveAura(first, Aura::Poison, Parameters{0.5f, 2, 0});
  GiveAura(second, Aura::Poison, Parameters{0.25f, 3, 0});
  // The second argument is the chance. Leaving it out, as the next call does, poisons although
  // this aura's castChance is 0, so the default does not fall back on the aura's chance.
  first->Skeleton->PlayPoisonEffect(enemy, 0);
  EXPECT_EQ(Kept(enemy, "PoisonBubbles"), nullptr) << "chance 0 never poisons";
  EXPECT_FALSE(enemy->IsWeakened);

  first->Skeleton->PlayPoisonEffect(enemy);
  auto* bubbles = dynamic_cast<EffectPoisonBubbles*>(Kept(enemy, "PoisonBubbles"));
  ASSERT_NE(bubbles, nullptr);
  EXPECT_TRUE(enemy->IsWeakened);
  EXPECT_TRUE(Keys(first).count("APoison"));
  EXPECT_FALSE(Keys(first).count("PoisonBubbles")) << "the bubbles live in the target's map";
  // Lets the timer move off its starting value; without this a restart by the next hit could not
  // be told from no restart.
  host.StepSeconds(0.5);
  const float left = bubbles->intervalTimer;
  first->Skeleton->PlayPoisonEffect(enemy);
  EXPECT_EQ(Kept(enemy, "PoisonBubbles"), bubbles);
  EXPECT_FLOAT_EQ(bubbles->intervalTimer, left) << "the same owner's hit does not start it over";
  // The interval is the owner's ticksTime: 2 from the first fighter here, 3 once the second has
  // taken over.
  EXPECT_FLOAT_EQ(bubbles->EffectInterval, 2);

  second->Skeleton->PlayPoisonEffect(enemy);
  EXPECT_EQ(Kept(enemy, "PoisonBubbles"), bubbles) << "still one effect";
  EXPECT_EQ(bubbles->EffectCreator.Get(), second);
  EXPECT_FLOAT_EQ(bubbles->EffectInterval, 3) << "initialised again with the second owner's parameters";

  // Clearing an owner ends its own map only: the bubbles it left stay.
  first->Skeleton->ClearEnchantmentEffect(first);
  EXPECT_TRUE(first->Skeleton->effectsMap.empty());
  EXPECT_TRUE(first->Skeleton->currentAura.empty());
  EXPECT_EQ(Kept(enemy, "PoisonBubbles"), bubbles);
  first->Skeleton->PlayPoisonEffect(enemy);
  EXPECT_EQ(bubbles->EffectCreator.Get(), second) << "without its aura the first owner poisons no more";
}

TEST_F(EnchantmentVisuals, LightningStoresTheFactorItStrikesWith) {
  struct Case {
    const char* name;
    bool aura;
    // A value of -1 asks for the aura's own factor.
    float forced;
    bool forceEffect;
    // In the last row 1 is the value of a rig that has not struck, so a refused strike must not
    // store its forced 2.
    float stored;
    float lost;
  };
  // The aura's factor 2 with a 50 % enchantment bonus: 3 blows of 100.
  const Case cases[] = {
      {"the aura's own factor times the bonus", true, -1, false, 3, 300},
      {"a forced factor of 2, aura or not", true, 2, false, 2, 200},
      {"a forced strike without the aura", false, 2, true, 2, 200},
      {"no aura and not forced: nothing", false, 2, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* hero = Fighter(0, false, 100);
    CharacterBase* enemy = Fighter(300, true);
    // The bonus applies to the aura's own factor, 2 * (1 + 0.5) = 3, but not to a forced one: a
    // forced 2 is stored as 2 and costs 2 * 100 = 200.
    hero->Passive_Damage_Enchants_Bonus_Percent = 0.5f;
    if (c.aura) GiveAura(hero, Aura::Lightning, Parameters{2, 0, 1});
    hero->Skeleton->PlayLightningEffect(enemy, c.forced, c.forceEffect);
    EXPECT_FLOAT_EQ(hero->Skeleton->lightningDamageModification, c.stored);
    EXPECT_FLOAT_EQ(Lost(enemy), c.lost);
    // The strike is kept in the target's map under "Lightning", apart from the "ALightning" aura
    // in the owner's map.
    EXPECT_EQ(Kept(enemy, "Lightning") != nullptr, c.lost > 0);
    Dismiss({hero, enemy});
  }
}

TEST_F(EnchantmentVisuals, AMythicPaladinsLightningStrikesTwiceInRealTime) {
  struct Case {
    const char* name;
    EnumClass type;
    bool mythic;
    // Null leaves the switch unset, and the first row shows that unset counts as on.
    const char* remote;
    bool forceEffect;
    int strikes;
  };
  const Case cases[] = {
      {"a mythic Paladin", EnumClass::Paladin, true, nullptr, false, 2},
      {"the remote switch off", EnumClass::Paladin, true, "false", false, 1},
      {"a forced strike", EnumClass::Paladin, true, nullptr, true, 1},
      {"a Paladin not mythic", EnumClass::Paladin, false, nullptr, false, 1},
      {"a mythic fighter of another class", EnumClass::WeaponShield, true, nullptr, false, 1},
  };
  // Game time runs at half speed: the second strike follows real time.
  Engine::Time::SetTimeScale(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The remote values outlive a case, so without the clear the "false" of the second row would
    // also silence the rows after it.
    remote.remote.clear();
    if (c.remote) remote.remote["_GAME_DOUBLE_LIGHTNING"] = c.remote;
    CharacterBase* hero = Fighter(0, false, 100);
    CharacterBase* enemy = Fighter(300, true);
    hero->Skeleton->Type = c.type;
    hero->isMythic = c.mythic;
    GiveAura(hero, Aura::Lightning, Parameters{1, 0, 1});
    hero->Skeleton->PlayLightningEffect(enemy, -1, c.forceEffect);
    EXPECT_FLOAT_EQ(Lost(enemy), 100);
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Lost(enemy), 100) << "not before 0.23 s";
    // This makes 0.25 s of real time but 0.125 s of game time, so a delay of 0.23 s counted in
    // game time would not have run out yet.
    host.StepSeconds(0.05);
    EXPECT_FLOAT_EQ(Lost(enemy), 100.0f * c.strikes);
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Lost(enemy), 100.0f * c.strikes) << "and no more";
    Dismiss({hero, enemy});
  }
}

TEST_F(EnchantmentVisuals, ADragonGetsNoAura) {
  // Every piece gets full parameters, a cast chance of 1 included, so a missing aura can be put
  // down to the body alone.
  EnchantmentsManager::parametersOverride = [](Piece, Piece, Piece, Piece) { return Parameters{1, 1, 1}; };
  for (EnumSkeleton body : {EnumSkeleton::RedDragon, EnumSkeleton::GreenDragon, EnumSkeleton::BlueDragon}) {
    SCOPED_TRACE(static_cast<int>(body));
    CharacterBase* dragon = Fighter(0, true);
    // Has to be set before the set-up, which is where the body is judged.
    dragon->Skeleton->SkeletonType = body;
    Arm(dragon, EnchantmentType::Fire, 5);
    dragon->Skeleton->SetupEnchantments();
    // Asks the map itself and not Keys, so even an entry with an empty handle would fail.
    EXPECT_TRUE(dragon->Skeleton->effectsMap.empty());
    EXPECT_TRUE(dragon->Skeleton->currentAura.empty());
    Engine::Object::Destroy(dragon->GetGameObject());
    host.Step(2);
  }
}

}  // namespace
}  // namespace Quenthal
