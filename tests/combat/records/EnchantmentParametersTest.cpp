// What a fighter's four enchanted pieces together do in a fight: the
// weapon's type and level decide, the other pieces of that type add, and a
// test may answer in the table's place.

#include <gtest/gtest.h>

#include "combat/records/EnchantmentsManager.h"

namespace Quenthal {
namespace {

using E = EnchantmentType;
using M = EnchantmentsManager;
using Piece = M::EnchantmentPiece;

TEST(EnchantmentParameters, TheWeaponsTypeAndLevelDecideAndSameTypePiecesAdd) {
  struct Case {
    const char* name;
    Piece weapon, armor, helmet, gear;
    EnchantmentParameters expected;
  };
  const float chance = M::BaseCastChance;
  const float perChance = M::CastChancePerPieceLevel;
  const float ticks = M::BaseTicksTime;
  const float perTick = M::TicksTimeCutPerPieceLevel;
  const float perDamage = M::DamageModifierPerWeaponLevel;
  const Case cases[] = {
      {"no weapon enchantment: the pieces count for nothing", {E::None, 7}, {E::Lightning, 5}, {E::Lightning, 5},
       {E::Lightning, 5}, {0, 0, 0}},
      {"a weapon below level 1 deals no extra damage", {E::Lightning, 0}, {}, {}, {}, {0, 0, chance}},
      {"lightning by the weapon's level", {E::Lightning, 1}, {}, {}, {}, {perDamage, 0, chance}},
      {"lightning with two same-type pieces and one of another type", {E::Lightning, 20}, {E::Lightning, 4},
       {E::Lightning, 2}, {E::Poison, 9}, {20 * perDamage, 0, chance + 6 * perChance}},
      {"ice counts its gear", {E::Ice, 3}, {E::Fire, 8}, {}, {E::Ice, 10}, {3 * perDamage, 0, chance + 10 * perChance}},
      {"poison shortens its ticks with poison pieces only", {E::Poison, 2}, {E::Poison, 3}, {E::Fire, 10},
       {E::Poison, 1}, {2 * perDamage, ticks - 4 * perTick, 0}},
      {"fire with no fire pieces ticks at the base time", {E::Fire, 5}, {E::Ice, 10}, {E::Poison, 10},
       {E::Lightning, 10}, {5 * perDamage, ticks, 0}},
      {"the ticks never come below their floor", {E::Fire, 5}, {E::Fire, 100}, {E::Fire, 100}, {E::Fire, 100},
       {5 * perDamage, M::LeastTicksTime, 0}},
      {"the chance never passes 1", {E::Ice, 1}, {E::Ice, 1000}, {}, {}, {perDamage, 0, 1}},
      {"an unknown weapon type answers 0", {static_cast<E>(9), 5}, {static_cast<E>(9), 5}, {}, {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EnchantmentParameters got = M::Instance().GetParametersFromEnchantment(c.weapon, c.armor, c.helmet, c.gear);
    EXPECT_FLOAT_EQ(got.damageModifier, c.expected.damageModifier);
    EXPECT_FLOAT_EQ(got.ticksTime, c.expected.ticksTime);
    EXPECT_FLOAT_EQ(got.castChance, c.expected.castChance);
  }
}

TEST(EnchantmentParameters, ASetRuleAnswersUntilItIsCleared) {
  struct Cleared {
    ~Cleared() { M::parametersOverride = nullptr; }
  } cleared;
  Piece seenHelmet;
  M::parametersOverride = [&](Piece, Piece, Piece helmet, Piece) {
    seenHelmet = helmet;
    return EnchantmentParameters{2, 3, 0.5f};
  };
  const EnchantmentParameters forced =
      M::Instance().GetParametersFromEnchantment({E::None, 0}, {}, {E::Ice, 4}, {});
  EXPECT_FLOAT_EQ(forced.damageModifier, 2);
  EXPECT_FLOAT_EQ(forced.castChance, 0.5f);
  EXPECT_EQ(seenHelmet.type, E::Ice);
  EXPECT_EQ(seenHelmet.level, 4);
  M::parametersOverride = nullptr;
  EXPECT_FLOAT_EQ(M::Instance().GetParametersFromEnchantment({E::None, 0}, {}, {E::Ice, 4}, {}).damageModifier, 0);
}

}  // namespace
}  // namespace Quenthal
