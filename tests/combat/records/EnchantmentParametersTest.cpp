// The enchantment records read from a data-set document of known numbers,
// and what combat, item statistics and the screens take from them: a
// fighter's parameters, one piece's display values, primary statistic and
// damage reduction.

#include <gtest/gtest.h>

#include <string>

#include "combat/records/EnchantmentsManager.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"

namespace Quenthal {
namespace {

using E = EnchantmentType;
using M = EnchantmentsManager;
using Piece = M::EnchantmentPiece;
using Stat = EnumItemStat;

// Every number differs, so a record read from the wrong position or key
// shows.
constexpr const char* kKnownDocument = R"({"jsonRevision":7,"Enchantments":[
  {"percentOfDamageBase":0.2,"percentOfDamageIncreasePerLevel":0.03,"chanceToCastBase":0.15,
   "chanceToCastIncreasePerLevel":0.02,"ticksTimeBase":3,"ticksTimeDecreasedPerLevel":0.25,
   "primaryStatId":2,"primaryStatBase":0.04,"damageReductionBase":0.05,"damageReductionIncreasedPerLevel":0.01},
  {"percentOfDamageBase":0.1,"percentOfDamageIncreasePerLevel":0.02,"chanceToCastBase":0.3,
   "chanceToCastIncreasePerLevel":0.05,"ticksTimeBase":4,"ticksTimeDecreasedPerLevel":0.5,
   "primaryStatId":12,"primaryStatBase":0.06,"damageReductionBase":0.02,"damageReductionIncreasedPerLevel":0.005},
  {"percentOfDamageBase":0.12,"percentOfDamageIncreasePerLevel":0.04,"chanceToCastBase":0.25,
   "chanceToCastIncreasePerLevel":0.01,"ticksTimeBase":1.5,"ticksTimeDecreasedPerLevel":0.125,
   "primaryStatId":1,"primaryStatBase":0.07,"damageReductionBase":0.03,"damageReductionIncreasedPerLevel":0.004},
  {"percentOfDamageBase":0.08,"percentOfDamageIncreasePerLevel":0.01,"chanceToCastBase":0.2,
   "chanceToCastIncreasePerLevel":0.04,"ticksTimeBase":2.5,"ticksTimeDecreasedPerLevel":0.1,
   "primaryStatId":5,"primaryStatBase":0.05,"damageReductionBase":0.04,"damageReductionIncreasedPerLevel":0.006}]})";

// Loads the known document into the one shared EnchantmentsManager before each test and resets the
// run-wide state afterwards, so a test that refills the records or changes them cannot affect the
// next. The tests then ask the manager for values and compare them with sums written out from the
// document's numbers. Records are matched by their place in the array: lightning, poison, fire,
// ice.
class EnchantmentRecords : public ::testing::Test {
 protected:
  void SetUp() override { Fill(kKnownDocument); }
  // The manager's records go back to none for the next test.
  void TearDown() override { Engine::RunWideState::Reset(); }

  static void Fill(const std::string& text) {
    const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
    // A fatal assertion needs a void function and leaves only this one, so on a parse error the
    // manager is not given the value and the calling test carries on.
    ASSERT_TRUE(parsed) << parsed.error;
    M::Instance().SetRemoteData(parsed.value);
  }
  M& manager = M::Instance();
};

// The weapon's element picks the record, and its level sets the damage: base plus one increase for
// each level above the first. Other pieces count only when they share that element, raising the
// cast chance for lightning and ice or shortening the ticks for poison and fire. The value an
// element does not use comes back as 0, even though its record holds a number for it.
TEST_F(EnchantmentRecords, TheWeaponsElementDecidesAndMatchingPiecesAdd) {
  struct Case {
    const char* name;
    Piece weapon, armor, helmet, gear;
    EnchantmentParameters expected;
  };
  // Expected values stand in the order damage, ticks, chance. In the first row a level 3 weapon
  // gives 0.2 + 0.06 = 0.26, and armour 2 with gear 4 gives 0.15 + 0.04 + 0.08 = 0.27. For fire,
  // armour 10 leaves 1.5 - 1.25 = 0.25, which stands although it is under the 0.5 floor; helmet 2
  // takes off the last 0.25, and only then does the floor step in.
  const Case cases[] = {
      {"lightning: matching armour and gear add their levels, the fire helmet nothing", {E::Lightning, 3},
       {E::Lightning, 2}, {E::Fire, 5}, {E::Lightning, 4}, {0.2f + 0.03f * 2, 0, 0.15f + 0.02f * 2 + 0.02f * 4}},
      {"poison: the poison helmet cuts the ticks", {E::Poison, 1}, {}, {E::Poison, 5}, {}, {0.1f, 4.0f - 0.5f * 5, 0}},
      {"ice counts its gear only", {E::Ice, 6}, {E::Fire, 8}, {}, {E::Ice, 10}, {0.08f + 0.01f * 5, 0, 0.2f + 0.04f * 10}},
      {"fire with no fire pieces ticks at its base", {E::Fire, 2}, {E::Ice, 9}, {E::Poison, 9}, {E::Lightning, 9},
       {0.12f + 0.04f, 1.5f, 0}},
      {"a weapon at level 0 deals no damage but keeps the base chance", {E::Lightning, 0}, {}, {}, {}, {0, 0, 0.15f}},
      {"a weapon at level 0 deals no damage but keeps the base ticks", {E::Fire, 0}, {}, {}, {}, {0, 1.5f, 0}},
      {"a matching piece at level 0 adds nothing", {E::Ice, 1}, {E::Ice, 0}, {}, {}, {0.08f, 0, 0.2f}},
      {"a None weapon with enchanted pieces gives zeros", {E::None, 7}, {E::Lightning, 5}, {E::Lightning, 5},
       {E::Lightning, 5}, {0, 0, 0}},
      {"an unknown weapon element gives zeros", {static_cast<E>(9), 5}, {static_cast<E>(9), 5}, {}, {}, {0, 0, 0}},
      // The fire ticks cut below the landed floor stay as computed while positive.
      {"a short positive interval is used as computed", {E::Fire, 1}, {E::Fire, 10}, {}, {}, {0.12f, 1.5f - 1.25f, 0}},
      {"an interval cut to 0 takes the floor", {E::Fire, 1}, {E::Fire, 10}, {E::Fire, 2}, {}, {0.12f, 0.5f, 0}},
      {"an interval cut below 0 takes the floor", {E::Poison, 1}, {E::Poison, 10}, {E::Poison, 10}, {E::Poison, 10},
       {0.1f, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EnchantmentParameters got = manager.GetParametersFromEnchantment(c.weapon, c.armor, c.helmet, c.gear);
    EXPECT_FLOAT_EQ(got.damageModifier, c.expected.damageModifier);
    EXPECT_FLOAT_EQ(got.ticksTime, c.expected.ticksTime);
    EXPECT_FLOAT_EQ(got.castChance, c.expected.castChance);
  }
}

// The manager is asked while the table is being built, so all the answers come from the records
// loaded in SetUp, and the loop only compares them.
TEST_F(EnchantmentRecords, OnePiecesDisplayValuesStatAndReduction) {
  struct Case {
    const char* name;
    float got, expected;
  };
  // Cast chance and tick cut show only what the piece itself adds, without the record's base: ice
  // at 3 gives 0.12. Damage and reduction do include the base and count levels above the first, so
  // lightning damage at 5 is 0.32. At level 0 that formula gives 0.17, where the combat parameters
  // give 0. The hero flag turns the fraction 0.038 into 3.8.
  const Case cases[] = {
      {"cast chance at 3", manager.GetCurrentCastChanceFromEnchant(E::Ice, 3), 0.04f * 3},
      {"cast chance at 0 counts as 1", manager.GetCurrentCastChanceFromEnchant(E::Ice, 0), 0.04f},
      {"tick cut at 4", manager.GetCurrentTimeReductionFromEnchant(E::Fire, 4), 0.125f * 4},
      {"tick cut at 0 counts as 1", manager.GetCurrentTimeReductionFromEnchant(E::Fire, 0), 0.125f},
      {"damage at 5", manager.GetCurrentDamageFromEnchant(E::Lightning, 5), 0.2f + 0.03f * 4},
      {"damage at 0 has no special case", manager.GetCurrentDamageFromEnchant(E::Lightning, 0), 0.2f - 0.03f},
      {"None shows no chance", manager.GetCurrentCastChanceFromEnchant(E::None, 3), 0},
      {"None shows no damage", manager.GetCurrentDamageFromEnchant(E::None, 3), 0},
      {"hero reduction at 3, times 100", manager.GetDamageReduction(E::Fire, 3, true).second, (0.03f + 0.004f * 2) * 100},
      {"reduction at 3 for an item, a fraction", manager.GetDamageReduction(E::Fire, 3, false).second,
       0.03f + 0.004f * 2},
      {"primary stat, times 100", manager.GetPrimaryStat(E::Poison).second, 0.06f * 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.got, c.expected);
  }
  EXPECT_EQ(manager.GetPrimaryStat(E::Poison).first, Stat::LethalPoisonChance);
  EXPECT_EQ(manager.GetPrimaryStat(E::Ice).first, Stat::MovementSpeed);
  EXPECT_EQ(manager.GetDamageReduction(E::Ice, 1, true).first, Stat::DamagePercentReduction);
  // Neither None nor a value outside the four elements has a record, so both get the same neutral
  // pair, whatever the level.
  for (E none : {E::None, static_cast<E>(9)}) {
    EXPECT_EQ(manager.GetPrimaryStat(none), M::StatValue(Stat::DamagePercentReduction, 0));
    EXPECT_EQ(manager.GetDamageReduction(none, 4, true), M::StatValue(Stat::DamagePercentReduction, 0));
  }
}

// Elements are taken by position; what is missing reads 0.
TEST_F(EnchantmentRecords, AShortDocumentLeavesTheMissingElementsAtZeros) {
  // This second fill replaces the records from SetUp completely: lightning's increase per level
  // drops from 0.03 to 0 instead of keeping its old value. Text where a number belongs also reads
  // as 0.
  Fill(R"({"Enchantments":[{"percentOfDamageBase":0.5,"chanceToCastBase":"x"},{"ticksTimeBase":3}]})");
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageBase, 0.5f);
  EXPECT_FLOAT_EQ(manager.lightning.chanceToCastBase, 0);
  EXPECT_FLOAT_EQ(manager.lightning.percentOfDamageIncreasePerLevel, 0);
  EXPECT_FLOAT_EQ(manager.poison.ticksTimeBase, 3);
  // The document carries no element names, so each record has its type even when its entry is
  // absent.
  EXPECT_EQ(manager.lightning.enchantmentType, E::Lightning);
  EXPECT_EQ(manager.ice.enchantmentType, E::Ice);
  for (const Enchantment* record : {&manager.fire, &manager.ice}) {
    EXPECT_FLOAT_EQ(record->percentOfDamageBase, 0);
    EXPECT_FLOAT_EQ(record->ticksTimeBase, 0);
    EXPECT_FLOAT_EQ(record->chanceToCastBase, 0);
    EXPECT_FLOAT_EQ(record->damageReductionBase, 0);
    EXPECT_EQ(record->primaryStatType, Stat::HP);
  }
  // With an all-zero record the damage is 0 + 0 * 2, and the interval of 0 is lifted to the floor,
  // so ticks never come with no time between them.
  const EnchantmentParameters fire = manager.GetParametersFromEnchantment({E::Fire, 3}, {}, {}, {});
  EXPECT_FLOAT_EQ(fire.damageModifier, 0);
  EXPECT_FLOAT_EQ(fire.ticksTime, M::LeastTicksTime);
}

TEST_F(EnchantmentRecords, ASetRuleAnswersUntilItIsCleared) {
  // The rule is static and its lambda refers to a local of this test, so it must not outlive the
  // test. The destructor clears it on every way out, including an early return.
  struct Cleared {
    ~Cleared() { M::parametersOverride = nullptr; }
  } cleared;
  Piece seenHelmet;
  M::parametersOverride = [&](Piece, Piece, Piece helmet, Piece) {
    seenHelmet = helmet;
    return EnchantmentParameters{2, 3, 0.5f};
  };
  // A None weapon would give zeros from the records, so 2 and 0.5 can only come from the rule. The
  // helmet it saw shows that the pieces are handed on in their own order.
  const EnchantmentParameters forced = manager.GetParametersFromEnchantment({E::None, 0}, {}, {E::Ice, 4}, {});
  EXPECT_FLOAT_EQ(forced.damageModifier, 2);
  EXPECT_FLOAT_EQ(forced.castChance, 0.5f);
  EXPECT_EQ(seenHelmet.type, E::Ice);
  EXPECT_EQ(seenHelmet.level, 4);
  M::parametersOverride = nullptr;
  // Back on the records, the ice helmet counts again: 0.2 + 0.16 = 0.36 instead of the forced 0.5.
  EXPECT_FLOAT_EQ(manager.GetParametersFromEnchantment({E::Ice, 1}, {}, {E::Ice, 4}, {}).castChance,
                  0.2f + 0.04f * 4);
}

}  // namespace
}  // namespace Quenthal
