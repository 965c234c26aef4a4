/*
 * Checks how items, their statistics, level rewards and settings travel between JSON text and
 * records, and how statistics are built from the balance tables. An item keeps its statistics as
 * raw text in Data; ItemStats parses that text, and its own writer must give the same bytes back.
 * The table tests prepare the shared Items instance first and then compare built statistics with
 * the values that instance returns. A tutorial fake, while it exists, decides whether numbers
 * passed in are kept or replaced by table values. Malformed input gives an empty result and a
 * logged error, never a half-filled record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/Items.h"
#include "combat/records/GameRewards.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal {
namespace {

using R = EnumItemRarity;
using S = EnumItemStat;
using T = EnumItemType;
using StatMap = std::map<EnumItemStat, float>;

// Numbers and booleans are all quoted, and the keys stand in the order the writers use. The round
// trip compares whole strings, so a change to the key order or to the spelling "True" breaks it.
constexpr const char* kArcherWeapon =
    R"({"Type":"2","Class":"4","Rarity":"1","Index":"17","ItemLevel":"5","ItemQuantity":"1","EnchantmentType":"0",)"
    R"("EnchantmentLevel":"0","Tier":"0","IsEquiped":"True","IsNew":"False","Data":{"TYPE":"2","RARITY":"1",)"
    R"("TIER":"0","CLASS":"4","LEVEL":"5","QUANTITY":"1","POWER":"120","Damage":"120"}})";

// Reading and writing must be exact inverses for text the writers made, at both levels: the item
// as a whole and the statistics nested in its Data.
TEST(ItemRecords, AnItemReadsAndWritesBackTheSameText) {
  const auto item = JsonEntity_Item::CreateFromJSON(kArcherWeapon, EnumClass::Count);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Type, EnumItemType::Weapon);
  EXPECT_EQ(item->ItemClass, EnumClass::Archer);
  EXPECT_EQ(item->Rarity, EnumItemRarity::Common);
  EXPECT_EQ(item->Index, 17);
  EXPECT_EQ(item->ItemLevel, 5);
  EXPECT_EQ(item->ItemQuantity, 1);
  EXPECT_TRUE(item->IsEquiped);
  EXPECT_FALSE(item->IsNew);
  ASSERT_TRUE(item->Data);
  EXPECT_EQ(JsonEntity_Item::CreateJSON(*item).ToJson(), kArcherWeapon);

  const auto stats = ItemStats::CreateFromJSON(*item->Data, false, false, -1);
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->Damage(), 120.0f);
  EXPECT_EQ(stats->CLASS, 4);
  EXPECT_EQ(stats->ToJSON(), *item->Data);
  // The overload that takes an optional record gives an optional text, so it is compared with the
  // optional Data itself.
  EXPECT_EQ(ItemStats::ToJSON(stats), item->Data);

  // Read back: the power, one shown statistic and every statistic mapped.
  EXPECT_EQ(stats->POWER, 120.0f);
  // Power is left out of the shown statistics although it is set. The list holds only what an item
  // displays, while the map below holds zeros and power as well.
  EXPECT_EQ(stats->enumStatsInItem, std::vector<EnumItemStat>{S::Damage});
  ASSERT_TRUE(stats->ItemStats_DICTIONARY);
  const StatMap& map = *stats->ItemStats_DICTIONARY;
  // The map has an entry for each statistic it covers, even at zero, so a reader can use at() for
  // those. IncreaseGoldGained is not covered and would throw.
  EXPECT_EQ(map.size(), 18u);
  EXPECT_EQ(map.at(S::Damage), 120.0f);
  EXPECT_EQ(map.at(S::POWER), 120.0f);
  EXPECT_EQ(map.at(S::DamagePercentReduction), 0.0f);
  EXPECT_FALSE(map.contains(S::IncreaseGoldGained));
}

// Quoted and bare values must lead to the same record and so to the same written text. The writer
// quotes everything, so a document with bare numbers changes its form once it is saved again. A
// quoted number may use a comma as its decimal mark: "5,5" equals 5.5.
TEST(ItemRecords, BareValuesReadAsTheirTexts) {
  const auto strings =
      JsonEntity_Item::CreateFromJSON(R"({"Index":"17","IsNew":"True","IsEquiped":"false","ItemQuantity":"3"})",
                                      EnumClass::Count);
  const auto bare =
      JsonEntity_Item::CreateFromJSON(R"({"Index":17,"IsNew":true,"IsEquiped":false,"ItemQuantity":3})",
                                      EnumClass::Count);
  ASSERT_TRUE(strings && bare);
  EXPECT_EQ(bare->Index, 17);
  EXPECT_TRUE(bare->IsNew);
  EXPECT_EQ(JsonEntity_Item::CreateJSON(*bare).ToJson(), JsonEntity_Item::CreateJSON(*strings).ToJson());

  const auto a = ItemStats::CreateFromJSON(R"({"LEVEL":"4","HP":"5,5","POWER":"0,5"})", false, false, -1);
  const auto b = ItemStats::CreateFromJSON(R"({"LEVEL":4,"HP":5.5,"POWER":0.5})", false, false, -1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ToJSON(), b->ToJSON());
  EXPECT_FLOAT_EQ(b->HP(), 5.5f);
  EXPECT_EQ(b->ItemStats_DICTIONARY, a->ItemStats_DICTIONARY);
}

// Spaces around a quoted number and any case of a boolean are accepted. The quantity 12345678901
// does not fit in 32 bits, so the field and its parsing must stay 64 bits wide.
TEST(ItemRecords, AnItemReadsBareValuesAndLeavesAbsentKeysAtTheirDefaults) {
  const auto item = JsonEntity_Item::CreateFromJSON(
      R"({"Rarity":3,"ItemQuantity":" 12345678901 ","IsNew":"TRUE","IsEquiped":false,"Tier":-1,"Theme":"Halloween"})",
      EnumClass::Mage);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Rarity, EnumItemRarity::Epic);
  EXPECT_EQ(item->ItemQuantity, 12345678901);
  EXPECT_TRUE(item->IsNew);
  EXPECT_FALSE(item->IsEquiped);
  EXPECT_EQ(item->Tier, -1);
  EXPECT_EQ(item->Type, EnumItemType::Helmet);
  // The class passed to the reader is Mage, yet an item without a Class key gets WeaponShield. The
  // argument does not fill in the missing key.
  EXPECT_EQ(item->ItemClass, EnumClass::WeaponShield);
  EXPECT_FALSE(item->Data);
  EXPECT_EQ(item->Theme, "Halloween");

  // The theme is never written, and no Data key without statistics.
  const std::string written = JsonEntity_Item::CreateJSON(*item).ToJson();
  EXPECT_EQ(written.find("Theme"), std::string::npos);
  EXPECT_EQ(written.find("Data"), std::string::npos);
  EXPECT_NE(written.find(R"("Tier":"-1","IsEquiped":"False","IsNew":"True")"), std::string::npos);
}

// Items can be written straight onto existing text or through a JSON tree, and both ways must give
// the same bytes. The hard cases are those where Data is not plain compact text: spacing, escapes
// and a repeated key, a list, or no JSON at all. Any change to one path has to be made in the
// other.
TEST(ItemRecords, AppendedTextIsTheObjectsTextWhateverTheStoredStatistics) {
  struct Case {
    const char* name;
    std::optional<std::string> data;
  };
  const Case cases[] = {
      {"none", std::nullopt},
      {"empty", std::string()},
      {"an object", R"({"TYPE":"2","POWER":"120"})"},
      {"an object spaced out, a key twice", R"( { "HP" : "1", "Note" : "a\"b\u00e9", "HP" : "2" } )"},
      {"a list", "[1,2]"},
      {"no JSON", "not json"},
  };
  for (const auto& c : cases) {
    JsonEntity_Item item;
    item.Type = T::Armor;
    item.ItemClass = EnumClass::Mage;
    item.Rarity = R::Epic;
    item.Index = -3;
    item.ItemQuantity = 12345678901;
    item.Tier = -1;
    item.IsNew = true;
    item.Data = c.data;
    // Starting with "[" shows that the call adds to the text and does not clear it, as a caller
    // writing a list of items needs.
    std::string appended = "[";
    JsonEntity_Item::AppendJSON(appended, item);
    EXPECT_EQ(appended, "[" + JsonEntity_Item::CreateJSON(item).ToJson()) << c.name;
  }
}

// One bad value rejects the entire item, even when it sits inside the nested statistics.
// Whole-number fields refuse "1.5" and numbers that overflow, and booleans refuse "1". At least
// one error line is required, not exactly one, so that nested readers may add their own.
TEST(ItemRecords, AMalformedItemIsRefusedAsAWholeAndLogged) {
  const char* cases[] = {
      "[1, 2]",
      "not json",
      R"({"Index":"seventeen"})",
      R"({"ItemLevel":"1.5"})",
      R"({"IsNew":"1"})",
      R"({"Index":{}})",
      R"({"Index":"99999999999"})",            // past the int range
      R"({"Data":"{\"TYPE\":\"2\"}"})",          // statistics as text, not an object
      R"({"Data":{"Damage":"a lot"}})",          // a malformed statistic fails the item
      R"({"Data":{"ElementalType":"x","DamageFromElement":"3"}})",
  };
  for (const char* text : cases) {
    // A new capture for each text keeps an error from one case from satisfying the next.
    Testing::LogCapture log;
    EXPECT_FALSE(JsonEntity_Item::CreateFromJSON(text, EnumClass::Count)) << text;
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << text;
  }
}

// Two kinds of unusable statistics are told apart: text that is valid JSON but no object, like a
// list, writes the key with null, while empty text leaves the key out altogether.
TEST(ItemRecords, DataThatIsNotAnObjectIsWrittenAsNull) {
  JsonEntity_Item item;
  item.Data = "[1]";
  EXPECT_TRUE(JsonEntity_Item::CreateJSON(item)["Data"].IsNull());
  item.Data = "";
  EXPECT_FALSE(JsonEntity_Item::CreateJSON(item).Has("Data"));
}

// The head fields are written even at zero, as TIER and CLASS show, but statistics that are zero
// are skipped, so Damage has no key here. Power and health keep their digits, while effects are
// cut to two decimals. The test for zero is made before rounding: a dodge chance of 0.004 still
// gets its key and reads "0.00".
TEST(ItemRecords, StatisticsWriteInTheirOrderWithTwoDecimalEffects) {
  ItemStats stats;
  stats.TYPE = EnumItemType::Armor;
  stats.RARITY = EnumItemRarity::Legendary;
  stats.LEVEL = 40;
  stats.QUANTITY = 3;
  stats.POWER = 1234.567f;
  stats.SetHP(6622.35f);
  stats.CriticalHitChance = 0.054f;
  stats.DodgeChance = 0.004f;  // above 0, below what two decimals show
  stats.DamageFromElement = {EnumDamageType::Fire, 12};
  stats.LifeSteal = 0.05f;
  // A float holds 0.125 exactly, so this is a true tie between 0.12 and 0.13. The writer rounds it
  // up, where rounding half to even would give 0.12.
  stats.DamageReduction = 0.125f;
  EXPECT_EQ(stats.ToJSON(),
            R"({"TYPE":"1","RARITY":"4","TIER":"0","CLASS":"0","LEVEL":"40","QUANTITY":"3","POWER":"1234.567",)"
            R"("HP":"6622.35","CriticalHitChance":"0.05","DodgeChance":"0.00","ElementalType":"4",)"
            R"("DamageFromElement":"12","LifeSteal":"0.05","DamageReduction":"0.13"})");

  // Reading back gives the rounded effect, 0.13 and not 0.125, so saving loses precision the first
  // time. A key that was skipped reads as zero.
  const auto back = ItemStats::CreateFromJSON(stats.ToJSON(), false, false, -1);
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->HP(), 6622.35f);
  EXPECT_FLOAT_EQ(back->DamageReduction, 0.13f);
  EXPECT_EQ(back->DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Fire, 12}));
  EXPECT_EQ(back->Damage(), 0.0f);
}

// Every member at its longest text (the largest float to two decimals is
// 42 characters, seven digits and zeros) makes more text than the writer
// gathers in one piece: the pieces still join into the writer's own bytes
// and read back.
TEST(ItemRecords, StatisticsAtTheirLongestWriteWhole) {
  // The largest float prints as 39 digits, of which only the first seven carry value, then a point
  // and two decimals: 42 characters.
  constexpr float kHuge = std::numeric_limits<float>::max();
  ItemStats stats;
  // The minimum values are the longest integers, since the minus sign adds a character: 11
  // characters for 32 bits and 20 for 64 bits.
  stats.TIER = stats.CLASS = stats.LEVEL = std::numeric_limits<int32_t>::min();
  stats.QUANTITY = std::numeric_limits<int64_t>::min();
  stats.POWER = -kHuge;
  stats.SetHP(kHuge);
  stats.SetDamage(kHuge);
  // The amount is a large positive number, not the minimum, because an element without an amount
  // writes neither of its keys and would shorten the text.
  stats.DamageFromElement = {EnumDamageType::Fire, std::numeric_limits<int32_t>::max()};
  for (float* field : {&stats.CriticalHitChance, &stats.CriticalHitDamage, &stats.HPRegeneration,
                       &stats.MovementSpeed, &stats.DodgeChance, &stats.SlowChance, &stats.DecreaseSkillCooldown,
                       &stats.StunChance, &stats.LifeSteal, &stats.LethalPoisonChance, &stats.BleedingChance,
                       &stats.AttackSpeed, &stats.DamageReduction, &stats.ImmobilityTimeReduction})
    *field = kHuge;
  const std::string written = stats.ToJSON();
  const auto tree = Engine::JsonReader::Parse(written);
  ASSERT_TRUE(tree) << written;
  // Parsing the text and writing the tree again must give the same bytes, which shows that no
  // piece was lost, doubled or badly joined.
  EXPECT_EQ(tree.value.ToJson(), written);
  EXPECT_NE(written.find(R"("LifeSteal":"340282300000000000000000000000000000000.00")"), std::string::npos)
      << written;
  // The last member is checked at the very end of the text, where a cut-off would show first.
  EXPECT_TRUE(written.ends_with(R"("ImmobilityTimeReduction":"340282300000000000000000000000000000000.00"})"));

  const auto back = ItemStats::CreateFromJSON(written, false, false, -1);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->QUANTITY, stats.QUANTITY);
  EXPECT_EQ(back->LEVEL, stats.LEVEL);
  EXPECT_EQ(back->DamageFromElement, stats.DamageFromElement);
  // Only seven digits are written, so the value read is 3.402823e38 and not the largest float it
  // started from. Writing it again gives the same text, so the loss happens once.
  EXPECT_EQ(back->ImmobilityTimeReduction, 3.402823e38f);
  EXPECT_EQ(back->ToJSON(), written);
}

// The element type alone is not enough: without DamageFromElement the pair stays at Normal and 0,
// although the type names another element. The first flag passed to the reader ends up in
// doNotUseAdditionalData.
TEST(ItemRecords, StatisticsReadCommaDecimalsAndNeedBothElementKeys) {
  const auto stats =
      ItemStats::CreateFromJSON(R"({"Damage":"120,5","AttackSpeed":" 0,25 ","POWER":1e3,"ElementalType":"2"})", true,
                                false, -1);
  ASSERT_TRUE(stats);
  EXPECT_FLOAT_EQ(stats->Damage(), 120.5f);
  EXPECT_FLOAT_EQ(stats->AttackSpeed, 0.25f);
  EXPECT_FLOAT_EQ(stats->POWER, 1000.0f);
  EXPECT_TRUE(stats->doNotUseAdditionalData);
  EXPECT_EQ(stats->DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Normal, 0}));
}

// The two element keys are written together or not at all, matching the reader, which needs both.
// An amount of 0 drops the type too, so Frost with 0 would come back as Normal with 0.
TEST(ItemRecords, AnElementWithoutAmountWritesNeitherKey) {
  ItemStats stats;
  stats.DamageFromElement = {EnumDamageType::Frost, 0};
  const std::string written = stats.ToJSON();
  EXPECT_EQ(written.find("ElementalType"), std::string::npos);
  EXPECT_EQ(written.find("DamageFromElement"), std::string::npos);

  const auto read = ItemStats::CreateFromJSON(R"({"ElementalType":"2","DamageFromElement":"7"})", false, false, -1);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Frost, 7}));
  EXPECT_EQ(read->enumStatsInItem, std::vector<EnumItemStat>{S::DamageFromElement});
  // The map has room for the amount only. Which element it belongs to must be read from the pair.
  EXPECT_EQ(read->ItemStats_DICTIONARY->at(S::DamageFromElement), 7.0f);
}

// An absent record gives an absent text, not an empty string or "null".
TEST(ItemRecords, NoRecordWritesNoText) { EXPECT_FALSE(ItemStats::ToJSON(std::nullopt)); }

// Two items count as the same when their base data match, whatever their enchantment, tier,
// quantity, theme or flags. Code that needs those to match has to compare them itself. Statistics
// are compared as text, so one extra space in the "stats text" case makes items differ although
// the values are equal.
TEST(ItemRecords, CompareLooksAtStatsIndexLevelRaritySlotAndClassOnly) {
  JsonEntity_Item base;
  base.Type = T::Armor;
  base.ItemClass = EnumClass::Reaper;
  base.Rarity = R::Epic;
  base.Index = 9;
  base.ItemLevel = 3;
  base.Data = R"({"HP":"10"})";
  struct Case {
    const char* change;
    void (*apply)(JsonEntity_Item&);
    bool same;
  };
  const Case cases[] = {
      {"enchantment level", [](JsonEntity_Item& i) { i.EnchantmentLevel = 4; }, true},
      {"enchantment type", [](JsonEntity_Item& i) { i.EnchantmentType = EnchantmentType::Ice; }, true},
      {"equipped", [](JsonEntity_Item& i) { i.IsEquiped = true; }, true},
      {"new", [](JsonEntity_Item& i) { i.IsNew = true; }, true},
      {"tier", [](JsonEntity_Item& i) { i.Tier = 2; }, true},
      {"parts", [](JsonEntity_Item& i) { i.ItemQuantity = 5; }, true},
      {"theme", [](JsonEntity_Item& i) { i.Theme = "Winter"; }, true},
      {"index", [](JsonEntity_Item& i) { i.Index = 10; }, false},
      {"level", [](JsonEntity_Item& i) { i.ItemLevel = 4; }, false},
      {"rarity", [](JsonEntity_Item& i) { i.Rarity = R::Legendary; }, false},
      {"slot", [](JsonEntity_Item& i) { i.Type = T::Helmet; }, false},
      {"class", [](JsonEntity_Item& i) { i.ItemClass = EnumClass::Mage; }, false},
      {"stats text", [](JsonEntity_Item& i) { i.Data = R"({"HP": "10"})"; }, false},
      {"no stats", [](JsonEntity_Item& i) { i.Data.reset(); }, false},
  };
  for (const Case& c : cases) {
    // Each case changes its own copy of the base, so one change cannot hide another.
    JsonEntity_Item other = base;
    c.apply(other);
    EXPECT_EQ(JsonEntity_Item::Compare(base, other), c.same) << c.change;
    // The comparison is made both ways round to show that the order of the arguments does not
    // matter, also when just one side has statistics.
    EXPECT_EQ(JsonEntity_Item::Compare(other, base), c.same) << c.change;
  }
  // Two items that both lack statistics are equal; only a one-sided lack makes a difference.
  JsonEntity_Item none1, none2;
  EXPECT_TRUE(JsonEntity_Item::Compare(none1, none2));
}

// The statistics are given by number here, so this also pins their places in the enum. Inserting a
// member before the dodge chance, for example, would move it away from 6 and fail the test.
TEST(ItemRecords, StatIconNames) {
  const std::pair<int, const char*> cases[] = {
      {0, "iconBaseStatisticDefense"}, {1, "iconBaseStatisticDamage"}, {2, ""},
      {6, "iconEffectDodgeChance"},   {8, ""},                         {15, "iconEffectDamagePercentReduction"},
      {17, ""},                       {19, ""},                        {-1, ""},
  };
  for (const auto& [stat, name] : cases) EXPECT_EQ(ItemStats::GetStatIconName(static_cast<EnumItemStat>(stat)), name);
}

// Effects are stored as fractions and shown in percent, so 0.125 prints as 12.5%, while damage and
// elemental damage are flat numbers. Zero values get no line, but the section headings stay, even
// for an empty record.
TEST(ItemRecords, TheDebugTextShowsWhatIsNotZeroInPercent) {
  ItemStats stats;
  stats.SetDamage(120.5f);
  stats.DamageFromElement = {EnumDamageType::Fire, 12};
  stats.CriticalHitChance = 0.05f;
  stats.DodgeChance = 0.3f;  // never shown
  stats.StunChance = 0.125f;
  stats.DamageReduction = 0.5f;
  EXPECT_EQ(stats.ToString(),
            "Item:\nCOMMON STATS:\nDMG: 120.5\nRARE STATS:\nElemental DMG: Fire 12\nCrit Chance: 5%\n"
            "EPIC STATS:\nStun Chance: 12.5%\nDamage Reduction: 50%\n---------------------");
  EXPECT_EQ(ItemStats().ToString(), "Item:\nCOMMON STATS:\nRARE STATS:\nEPIC STATS:\n---------------------");
}

// ---- Statistics from the balance tables ----

class ItemStatsFromTables : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, although they are declared further down, so
  // the host, the remote fake and the items pointer are ready when the tables are prepared.
  ItemStatsFromTables() { items->PrepareStatsTables(); }

  // Builds every item at level 10, quantity 2 and tier 1 with a fire enchantment of level 3, so
  // tests vary only what they are about. The expected values below that name level 10 depend on
  // these numbers.
  static ItemStats Build(R rarity, T type, const std::optional<StatMap>& given, bool isEnemy = false,
                         EnumClass weaponType = EnumClass::Archer) {
    return ItemStats::CreateRandomStats(10, 2, rarity, type, 1, EnchantmentType::Fire, 3, weaponType, true, given,
                                        isEnemy);
  }
  // The slot's one extra effect row of the rarity.
  void SetEffects(T type, R rarity, std::vector<ValuesItemEffects> effects) {
    // Any type other than armour edits the weapon table, so pass only those two. The rows belong
    // to the shared Items instance, and the row's effects are replaced, not added to.
    auto& rows = type == T::Armor ? items->statisticsArmor : items->statisticsWeapon;
    rows[rarity].effects = std::move(effects);
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  GMCalculator::Items* items = GMCalculator::Items::Instance();
};

TEST_F(ItemStatsFromTables, ATableItemTakesItsBaseValueAndEffects) {
  // The shipped Rare weapon row: attack speed 15 % at level 10.
  const ItemStats weapon = Build(R::Rare, T::Weapon, std::nullopt, false, EnumClass::Mage);
  EXPECT_EQ(weapon.LEVEL, 10);
  EXPECT_EQ(weapon.QUANTITY, 2);
  EXPECT_EQ(weapon.TIER, 1);
  EXPECT_EQ(weapon.CLASS, static_cast<int>(EnumClass::Mage));
  EXPECT_EQ(weapon.RARITY, R::Rare);
  EXPECT_EQ(weapon.TYPE, T::Weapon);
  // The base value comes from the table for the rarity, the level and whether the owner is an
  // enemy. A weapon gets damage and no health.
  EXPECT_EQ(weapon.Damage(), items->GetItemDmg(R::Rare, 10, false));
  EXPECT_EQ(weapon.HP(), 0.0f);
  // Tables count effects in percent and the fields hold fractions: 15 becomes 0.15. The allEffects
  // list keeps the 15, so the two must not be mixed.
  EXPECT_FLOAT_EQ(weapon.AttackSpeed, 0.15f);
  EXPECT_EQ(weapon.allEffects, (std::vector<std::pair<EnumItemStat, float>>{{S::AttackSpeed, 15}}));
  EXPECT_EQ(weapon.enumStatsInItem, (std::vector<EnumItemStat>{S::Damage, S::AttackSpeed}));
  // Power counts only damage and health. The attack speed on this weapon adds nothing to it.
  EXPECT_EQ(weapon.POWER, weapon.Damage());
  EXPECT_EQ(weapon.ItemStats_DICTIONARY->size(), 18u);
  EXPECT_EQ(weapon.ItemStats_DICTIONARY->at(S::POWER), weapon.POWER);

  // An armour's enchantment effects follow the slot's own.
  const ItemStats armour = Build(R::Common, T::Armor, std::nullopt, true);
  EXPECT_EQ(armour.HP(), items->GetItemArmorHealth(R::Common, 10, true));
  EXPECT_EQ(armour.allEffects, items->GetAllExtraEffectsFromEnchantment(EnchantmentType::Fire, 3, T::Armor, true));
  EXPECT_FLOAT_EQ(armour.POWER, armour.HP() / 11);
}

// Two rows for the same statistic are added: 4 and 6 percent of dodge give 0.10. Critical hit
// damage is listed among the effects but reaches no field, so it stays 0 and is not written.
TEST_F(ItemStatsFromTables, EffectsAddUpIntoTheirFieldsAndOnlyThose) {
  using E = ValuesItemEffects;
  SetEffects(T::Weapon, R::Epic, {E{S::DodgeChance, 4, 4, 0}, E{S::DodgeChance, 6, 6, 0},
                                   E{S::CriticalHitDamage, 20, 20, 0}, E{S::DamagePercentReduction, 8, 8, 0}});
  const ItemStats stats = Build(R::Epic, T::Weapon, std::nullopt);
  EXPECT_FLOAT_EQ(stats.DodgeChance, 0.10f);
  EXPECT_EQ(stats.CriticalHitDamage, 0.0f);
  EXPECT_FLOAT_EQ(stats.DamageReduction, 0.08f);
  EXPECT_EQ(stats.allEffects.size(), 4u);
  // Dodge chance has a value, a map entry and a written key, yet it is missing from the shown
  // statistics. The list read back from text must leave it out as well.
  EXPECT_EQ(stats.enumStatsInItem, (std::vector<EnumItemStat>{S::Damage, S::DamagePercentReduction}));
  EXPECT_FLOAT_EQ(stats.ItemStats_DICTIONARY->at(S::DodgeChance), 0.10f);

  const std::string written = stats.ToJSON();
  EXPECT_NE(written.find(R"("DodgeChance":"0.10")"), std::string::npos) << written;
  EXPECT_EQ(written.find("CriticalHitDamage"), std::string::npos) << written;
  const auto back = ItemStats::CreateFromJSON(written, false, false, -1);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->enumStatsInItem, stats.enumStatsInItem);
}

// The formula is damage + health / 11, so 550 health gives 50. A result of 0 is raised to 1, which
// keeps the power of an item usable as "never zero".
TEST_F(ItemStatsFromTables, PowerIsDamagePlusAnEleventhOfHealthAndNeverZero) {
  Testing::TutorialProgressFake tutorial(false, false);  // the given numbers are kept
  struct Case {
    T type;
    StatMap given;
    float power;
  };
  const Case cases[] = {
      {T::Armor, {{S::HP, 550}}, 50},
      {T::Weapon, {{S::Damage, 120}}, 120},
      {T::Helmet, {{S::HP, 0}}, 1},
      {T::Weapon, {{S::Damage, 0}}, 1},
  };
  for (const Case& c : cases) {
    const ItemStats stats = Build(R::Rare, c.type, c.given);
    EXPECT_FLOAT_EQ(stats.POWER, c.power) << static_cast<int>(c.type);
  }
  // No slot, no base value, no effects.
  EXPECT_EQ(Build(R::Rare, T::Count, std::nullopt).POWER, 1.0f);
}

// Given statistics are kept only if a tutorial source exists, a map was passed and the fight and
// inventory track is unfinished; for the player's own items the entry track must be unfinished
// too. In all other cases the tables decide. With the entry track done and the other one open, an
// enemy's item keeps its numbers and the player's does not.
TEST_F(ItemStatsFromTables, TheTutorialTracksChooseTablesOrTheGivenStatistics) {
  const StatMap given = {{S::Damage, 77}, {S::StunChance, 0.25f}};
  struct Case {
    bool source, fightAndInventory, entry, isEnemy, givenMap, fromTables;
  };
  const Case cases[] = {
      {false, false, false, false, true, true},  // no tutorial: every track finished
      {true, false, false, false, false, true},  // nothing to keep
      {true, true, false, true, true, true},
      {true, true, false, false, true, true},
      {true, false, true, false, true, true},
      {true, false, true, true, true, false},  // an opponent's items wait for the first track
      {true, false, false, false, true, false},
      {true, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    // The optional lets a case run with no tutorial source at all, which is different from a
    // source whose tracks are unfinished: without one the tables are used.
    std::optional<Testing::TutorialProgressFake> tutorial;
    if (c.source) tutorial.emplace(c.fightAndInventory, c.entry);
    const ItemStats stats = Build(R::Rare, T::Weapon, c.givenMap ? std::optional(given) : std::nullopt, c.isEnemy);
    const std::string label = ::testing::PrintToString(std::vector<bool>{c.source, c.fightAndInventory, c.entry,
                                                                         c.isEnemy, c.givenMap});
    if (c.fromTables) {
      EXPECT_EQ(stats.Damage(), items->GetItemDmg(R::Rare, 10, c.isEnemy)) << label;
      // When the tables win, the given map is ignored completely. Its stun chance of 0.25 is not
      // merged into the result.
      EXPECT_EQ(stats.StunChance, 0.0f) << label;
      EXPECT_FALSE(stats.allEffects.empty()) << label;
    } else {
      EXPECT_EQ(stats.Damage(), 77.0f) << label;
      EXPECT_FLOAT_EQ(stats.StunChance, 0.25f) << label;
      // The effect list is filled from the tables only, so a kept item has none, even though its
      // stun chance field is set.
      EXPECT_TRUE(stats.allEffects.empty()) << label;
    }
  }
}

// The given values override the table's, except for power: the 999 passed in is ignored and power
// is worked out again from the kept damage, giving 77. The fields, the map and the written text
// must all show that new number.
TEST_F(ItemStatsFromTables, AKeptItemKeepsItsNumbersOverTheTableValues) {
  Testing::TutorialProgressFake tutorial(false, false);
  const StatMap given = {{S::Damage, 77}, {S::StunChance, 0.25f}, {S::POWER, 999}};
  const ItemStats stats = Build(R::Rare, T::Weapon, given);
  EXPECT_EQ(stats.Damage(), 77.0f);
  EXPECT_EQ(stats.POWER, 77.0f);
  EXPECT_EQ(stats.enumStatsInItem, (std::vector<EnumItemStat>{S::Damage, S::StunChance}));
  ASSERT_TRUE(stats.ItemStats_DICTIONARY);
  EXPECT_EQ(stats.ItemStats_DICTIONARY->size(), 18u);
  EXPECT_EQ(stats.ItemStats_DICTIONARY->at(S::Damage), 77.0f);
  EXPECT_EQ(stats.ItemStats_DICTIONARY->at(S::POWER), 77.0f);
  EXPECT_EQ(stats.ToJSON(), R"({"TYPE":"2","RARITY":"2","TIER":"1","CLASS":"4","LEVEL":"10","QUANTITY":"2",)"
                            R"("POWER":"77","Damage":"77","StunChance":"0.25"})");

  // A statistic the earlier map lacks keeps the table's value.
  const ItemStats armour = Build(R::Rare, T::Armor, StatMap{{S::LifeSteal, 0.1f}});
  // Only life steal was given, so health falls back to the table and power is an eleventh of that
  // health.
  EXPECT_EQ(armour.HP(), items->GetItemArmorHealth(R::Rare, 10, false));
  EXPECT_FLOAT_EQ(armour.LifeSteal, 0.1f);
  EXPECT_FLOAT_EQ(armour.POWER, armour.HP() / 11);
}

// New items and rebuilt records keep only the text: it must be the one the
// whole statistics write, for table items and kept ones of every slot.
TEST_F(ItemStatsFromTables, TheStatsTextAloneIsTheTextOfTheWholeStatistics) {
  using E = ValuesItemEffects;
  // One effect of each kind, a critical hit chance and a stun chance, gives the Epic weapon more
  // than a base value to write.
  SetEffects(T::Weapon, R::Epic, {E{S::CriticalHitChance, 4, 4, 0}, E{S::StunChance, 6, 6, 0}});
  // The map holds both damage and health, so every slot meets a value it would not get from its
  // own table. The 0.125 exercises rounding, and the 999 must be replaced by the computed power on
  // both paths.
  const StatMap given = {{S::Damage, 77}, {S::HP, 12.5f}, {S::LifeSteal, 0.125f}, {S::POWER, 999}};
  for (bool kept : {false, true}) {
    // The fake exists only in the kept round. It is created before the items are built and goes
    // away at the end of the round.
    std::optional<Testing::TutorialProgressFake> tutorial;
    if (kept) tutorial.emplace(false, false);
    for (T type : {T::Weapon, T::Armor, T::Helmet, T::AdditionalGear})
      for (R rarity : {R::Common, R::Epic, R::Mythic})
        for (bool isEnemy : {false, true}) {
          SCOPED_TRACE(testing::Message() << "kept " << kept << ", type " << static_cast<int>(type) << ", rarity "
                                          << static_cast<int>(rarity) << ", enemy " << isEnemy);
          const std::optional<StatMap> earlier = kept ? std::optional<StatMap>(given) : std::nullopt;
          // These arguments have to repeat the fixed ones inside Build, including its default
          // class Archer. If either side changes alone, the texts differ for reasons that have
          // nothing to do with the writer.
          EXPECT_EQ(ItemStats::CreateRandomStatsText(10, 2, rarity, type, 1, EnchantmentType::Fire, 3,
                                                     EnumClass::Archer, earlier, isEnemy),
                    Build(rarity, type, earlier, isEnemy).ToJSON());
        }
  }
}

// ---- Level rewards and settings ----

TEST(GameRewards, LevelsReadTheirRewards) {
  // The level is the key and is parsed as a number, so " 5 " with spaces and "-2" are accepted.
  // Gold and diamonds may be quoted or bare and come in any order. A missing xp reads as 0.
  const auto rewards = GameRewards::CreateFromJSON(
      R"({"1":{"gold":"10","diamonds":2}," 5 ":{"gold":3,"diamonds":"4","xp":"7"},"-2":{"diamonds":0,"gold":1}})");
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->Data.size(), 3u);
  const auto& one = rewards->Data.at(1);
  EXPECT_EQ(std::tuple(one.Gold, one.Diamonds, one.Xp), std::tuple(10, 2, 0));
  const auto& five = rewards->Data.at(5);
  EXPECT_EQ(std::tuple(five.Gold, five.Diamonds, five.Xp), std::tuple(3, 4, 7));
  EXPECT_EQ(rewards->Data.at(-2).Gold, 1);
  // An empty object is a valid document without levels and must not be confused with a refused
  // one.
  EXPECT_TRUE(GameRewards::CreateFromJSON("{}"));
}

// Gold and diamonds are required for each level, while xp may be missing but must be a whole
// number when present. Keys have to be whole numbers too. In the last case level 1 is correct and
// the document is still refused, so callers never get part of the rewards.
TEST(GameRewards, AMalformedDocumentIsRefusedAndLogged) {
  const char* cases[] = {
      "not json",
      "[]",
      R"({"one":{"gold":"1","diamonds":"1"}})",
      R"({"1.5":{"gold":"1","diamonds":"1"}})",
      R"({"1":{"diamonds":"1"}})",
      R"({"1":{"gold":"1"}})",
      R"({"1":{"gold":"many","diamonds":"1"}})",
      R"({"1":{"gold":"1","diamonds":"1","xp":"0.5"}})",
      R"({"1":{"gold":"1","diamonds":"1"},"2":"100"})",
  };
  for (const char* text : cases) {
    Testing::LogCapture log;
    EXPECT_FALSE(GameRewards::CreateFromJSON(text)) << text;
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << text;
  }
}

// The settings are kept as a JSON tree and not interpreted, so nested values, null and the order
// b, a, c survive unchanged. The outermost value must still be an object: a list and cut-off text
// are each refused with one error line.
TEST(GameRewards, SettingsKeepTheirMapUnread) {
  const char* text = R"({"b":"1","a":{"x":[1,2]},"c":null})";
  const auto settings = GameSettings::CreateFromJSON(text);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Data.ToJson(), text);
  Testing::LogCapture log;
  EXPECT_FALSE(GameSettings::CreateFromJSON("[1]"));
  EXPECT_FALSE(GameSettings::CreateFromJSON("{"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

}  // namespace
}  // namespace Quenthal
