/*
 * Drives JSON balance documents into the calculator's table singletons and checks what lands
 * there. A test either builds a document of one section and runs that section's setter on it, or
 * hands a whole document to BalanceDocument::Apply, and then reads the tables back through
 * Instance(). Tests of whole documents compare TablesSnapshot values, so a changed snapshot value
 * that no check names still shows. The raid section also draws on the remote parameters, which the
 * fixture's fake supplies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/calculator/DocumentValue.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/Skills.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/document/BalanceDocument.h"
#include "balance/document/BalanceDocumentWriter.h"
#include "balance/document/TablesSnapshot.h"
#include "combat/records/Enemies.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using GMCalculator::BalanceDocument;
using GMCalculator::BalanceDocumentWriter;
using GMCalculator::DocumentValue;
using GMCalculator::Enemies;
using GMCalculator::Items;
using GMCalculator::LevelRewards;
using GMCalculator::Skills;
using GMCalculator::TablesSnapshot;
using Rarity = EnumItemRarity;

constexpr const char* kShippedPath = "JSONs/json_gameMechanicsCalculatorProperties";

// Uses EXPECT_TRUE because gtest's ASSERT macros return void and cannot stand in a function that
// returns a value. A text that fails to parse marks the test as failed, and the caller still goes
// on with whatever value the reader left.
Engine::JsonValue Parse(const std::string& text) {
  auto read = Engine::JsonReader::Parse(text);
  EXPECT_TRUE(read.ok) << read.error;
  return std::move(read.value);
}

class BalanceDocumentTest : public ::testing::Test {
 protected:
  // A missing resource comes back as an empty string, which is why the first test asserts on it
  // before comparing.
  static std::string ShippedText() { return Engine::Resources::LoadText(kShippedPath).value_or(""); }

  // The shipped document with one section put in place of its own.
  static Engine::JsonValue WithSection(const std::string& name, const std::string& section) {
    // Parsed afresh at each call, so a test may alter the returned root without touching another
    // case's document.
    Engine::JsonValue root = Parse(ShippedText());
    root.Set(name, Parse(section));
    return root;
  }
  // A document of one section, for the setters read one by one.
  static Engine::JsonValue Only(const std::string& name, const std::string& section) {
    // The section is spliced in as raw text, so spellings such as 5.0 or 1E2 reach the reader
    // unchanged. The name gets no escaping and must be plain.
    return Parse("{\"" + name + "\":" + section + "}");
  }

  // Members are built in this order and destroyed in reverse, so the host exists for the whole
  // life of the fake.
  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  // A reference into the fake: assigning to remote replaces the parameters the fake holds, not a
  // copy of them.
  Quenthal::Testing::RemoteParametersFake::Document& remote = plugins.remote;
};

// ---- The shipped document ----

TEST_F(BalanceDocumentTest, ShippedDocumentIsTheOneTheFreshTablesWrite) {
  // The comparison is of text, so spacing, key order and the spelling of numbers count as much as
  // the values.
  const std::string shipped = ShippedText();
  ASSERT_FALSE(shipped.empty()) << kShippedPath << " is missing";
  // When this fails, a table's built-in values changed: generate the file
  // again (resources/JSONs/README.md).
  EXPECT_EQ(BalanceDocumentWriter::WriteShipped(), shipped);
}

TEST_F(BalanceDocumentTest, ShippedCellsHoldTheBuiltInValues) {
  const Engine::JsonValue root = Parse(ShippedText());
  EXPECT_EQ(root["jsonRevision"].ToJson(), "1");
  EXPECT_EQ(root["evolveCost"].ToJson(), "[5,4,3,2,2]");
  EXPECT_EQ(root["itemStatisticsWeapon"][0].ToJson(), "[10,20,0.1,50,0.05,0,0,0,0,5000]");
  EXPECT_EQ(root["difficultyDistributionPerLevel"].Size(), 70u);
  EXPECT_EQ(root["skillsData"].Size(), 43u);
  EXPECT_EQ(root["chestsData"].Size(), 20u);
}

TEST_F(BalanceDocumentTest, ShippedDocumentChangesOnlyTheQuickFightGoldAndTheRaidColumnsTakenFromRemote) {
  // The expectation starts as the fresh tables and takes just the quick fight row and the five
  // raid rows, so any other difference the document makes fails the comparison.
  const TablesSnapshot fresh = TablesSnapshot::Take();
  TablesSnapshot expected = fresh;
  // The shipped game's own value: quick fights pay gold.
  expected.levelRewardsForGameplayMode.at(EnumGameplayMode::Quickfight).gold = 1;
  const int diamonds[] = {100, 102, 104, 106, 108};  // the list of boss system 1
  for (int level = 1; level <= 5; ++level) {
    auto& raid = expected.raidDataPerLevel.at(level);
    raid.diamonds = diamonds[level - 1];
    // Multiplied as a float and then cut toward zero, so a fractional health loses its fraction:
    // 4001 would give 6001, not 6002.
    raid.bossHp = static_cast<int>(static_cast<float>(raid.bossHp) * 1.5f);
  }

  const Engine::JsonValue root = Parse(ShippedText());
  Testing::LogCapture log;
  ASSERT_TRUE(BalanceDocument::Apply(root).ok);
  EXPECT_TRUE(TablesSnapshot::Take() == expected);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);

  // Applying again rewrites the same values: the health factor does not
  // compound.
  ASSERT_TRUE(BalanceDocument::Apply(root).ok);
  EXPECT_TRUE(TablesSnapshot::Take() == expected);
  // The factor works on the document's health and not on the table's: 100000 becomes 150000 on
  // both passes, where compounding would give 225000.
  EXPECT_EQ(Enemies::Instance()->raidDataPerLevel.at(1).bossHp, 150000);
}

// ---- Value rules ----

TEST_F(BalanceDocumentTest, IntegersReadWholeNumbersOnly) {
  struct Case {
    const char* section;
    std::vector<int> costs;  // Common to Mythic
  };
  // The spelling decides, not the value: a bare 5 reads as 5 but a bare 5.0 as 0. Text is trimmed
  // and may carry a sign, so " 4 " gives 4 and "-3" gives -3, while "1e3" and "x" give 0. A sixth
  // element is ignored.
  const Case cases[] = {
      {"[5, 4, 3, 2, 2]", {5, 4, 3, 2, 2}},
      {"[5.0, 4, 3, 2, 2]", {0, 4, 3, 2, 2}},
      {R"(["5", " 4 ", "-3", "1e3", "x"])", {5, 4, -3, 0, 0}},
      {"[7, 6]", {7, 6, 0, 0, 0}},  // absent elements store 0
      {"[1, 2, 3, 4, 5, 6]", {1, 2, 3, 4, 5}},
  };
  // Listed in the order of the section's elements, so index k picks both the rarity and its
  // expected cost.
  const Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const Engine::JsonValue root = Only("evolveCost", c.section);
    // The setter reports success even when cells are unreadable: a bad cell costs its own value,
    // not the section.
    ASSERT_TRUE(BalanceDocument(root).SetEvolveCost());
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(UpgradeCosts::Instance()->evolveCost.at(rarities[k]), c.costs[k]);
  }
}

TEST_F(BalanceDocumentTest, FloatsReadTheInvariantFormWithExponent) {
  struct Case {
    const char* value;
    float read;
  };
  // The decimal sign is a point whatever the locale, so "1,5" gives 0. A value past the largest
  // float, such as 1e39, reads as 0 and not as infinity, and 1e-50, too small for a float, also
  // gives 0. The subnormal 1e-40 is still kept.
  const Case cases[] = {
      {"1.5", 1.5f}, {R"("1,5")", 0}, {"1.5e1", 15}, {R"("15")", 15}, {R"(" -2.25 ")", -2.25f},
      {R"("1 000")", 0}, {"null", 0}, {"true", 0},
      // Bare numbers at the ends of a float's range, and their texts.
      {"-0.0", -0.0f}, {"1E2", 100}, {"0.1", 0.1f}, {"3.4028235e38", 3.4028235e38f}, {"1e39", 0},
      {R"("1e39")", 0}, {"-1e39", 0}, {"1e-50", 0}, {R"("1e-50")", 0}, {"1e-40", 1e-40f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The 7 behind the tested cell shows that an unreadable value neither shifts nor stops the
    // reading of the next one.
    const Engine::JsonValue root = Only("itemDropRateForEnemyTier", std::string("[[") + c.value + ", 7]]");
    ASSERT_TRUE(BalanceDocument(root).SetItemDropRateForEnemyTier());
    const auto& trooper = Enemies::Instance()->itemDropRateForEnemyTier.at(GMCalculator::EnumEnemyTier::Trooper);
    EXPECT_EQ(trooper.rare, c.read);
    EXPECT_EQ(trooper.epic, 7);
    EXPECT_EQ(trooper.legendary, 0);  // absent
  }
}

// ---- Counted and odd sections ----

TEST_F(BalanceDocumentTest, OneLevelRewardsElementFillsArenaBattleAndZeroesQuickfight) {
  auto& table = LevelRewards::Instance()->levelRewardsForGameplayMode;
  // Set to a value the document does not carry, so the test can tell a row zeroed field by field
  // from a row replaced outright.
  table.at(EnumGameplayMode::Quickfight).parts = 9;
  // A copy, while table is a live reference; it must be taken after parts is set and before the
  // setter runs.
  const auto othersBefore = table;
  ASSERT_TRUE(BalanceDocument(Only("levelRewards", "[[1, 2, 3, 4, 5]]")).SetLevelRewardsForGameplayModes());
  const auto& arena = table.at(EnumGameplayMode::ArenaBattle);
  EXPECT_EQ(arena.diamonds, 1);
  EXPECT_EQ(arena.gold, 2);
  EXPECT_EQ(arena.skillPoints, 3);
  EXPECT_EQ(arena.famePoints, 4);
  EXPECT_EQ(arena.bigChestChance, 5);
  EXPECT_EQ(arena.parts, othersBefore.at(EnumGameplayMode::ArenaBattle).parts);
  GMCalculator::ValuesLevelRewards zeroed;
  zeroed.parts = 9;  // never written by the document
  EXPECT_EQ(table.at(EnumGameplayMode::Quickfight), zeroed);
  // Modes other than the two named must keep their rows, although the section has no elements for
  // them.
  for (const auto& [mode, row] : othersBefore) {
    if (mode != EnumGameplayMode::ArenaBattle && mode != EnumGameplayMode::Quickfight) {
      EXPECT_EQ(table.at(mode), row);
    }
  }
}

TEST_F(BalanceDocumentTest, SkillsAreReadByCountUpToTheFortyThirdAndLoseEdgeQuotes) {
  // Builds 45 elements for 43 skills, so the last two have nowhere to go. Each name parses to two
  // quotes, Name, the index and one quote: all the edge quotes are stripped, while the quotes
  // inside the description stay.
  std::string section = "[";
  for (int i = 0; i < 45; ++i)
    section += (i ? "," : "") + std::string(R"(["\"\"Name)") + std::to_string(i) + R"(\"", "D\"e\"sc", )" +
               std::to_string(i) + ", 2, 3, [[1, 10], [2, 20], [3]]]";
  const Engine::JsonValue root = Only("skillsData", section + "]");
  ASSERT_TRUE(BalanceDocument(root).SetSkillsData());

  const auto& table = Skills::Instance()->skillsData;
  ASSERT_EQ(table.size(), 43u);
  for (int i = 0; i < 43; ++i) {
    SCOPED_TRACE(i);
    const auto& skill = table.at(static_cast<EnumSkills>(i));
    EXPECT_EQ(skill.locKeyFullName, "Name" + std::to_string(i));
    EXPECT_EQ(skill.locKeyDesc, "D\"e\"sc");
    // Carries the element's index, which proves that each element landed on the skill with the
    // same enum value.
    EXPECT_EQ(skill.arenaToUnlock, static_cast<float>(i));
    EXPECT_EQ(skill.skillPointsToUnlock, 2);
    EXPECT_EQ(skill.characterID, 3);
    EXPECT_EQ(skill.levelsData.at(1), (GMCalculator::ValuesPerLevel{1, 10}));
    // The third pair is [3], so its absent second number reads as 0.
    EXPECT_EQ(skill.levelsData.at(3), (GMCalculator::ValuesPerLevel{3, 0}));
  }
}

TEST_F(BalanceDocumentTest, DifficultyRowsFillTheirLevelsOnly) {
  auto& table = Enemies::Instance()->difficultyDistributionPerLevel;
  const auto before = table;
  // Twelve rows for seventy levels. A row's level comes from its position in the list, since its
  // first cell is the number of enemies. The nested lists then hold five tiers, three classes and
  // two modifiers, followed by seven plain numbers.
  std::string section = "[";
  for (int i = 0; i < 12; ++i)
    section += std::string(i ? "," : "") + "[" + std::to_string(i + 1) +
               ", [1, 2, 3, 4, 5], [6, 7, 8], [9, 10], 11, 12, 13, 14, 15, 16, 17]";
  ASSERT_TRUE(BalanceDocument(Only("difficultyDistributionPerLevel", section + "]")).SetDifficultyDistributionPerLevel());

  for (int level = 1; level <= 70; ++level) {
    SCOPED_TRACE(level);
    const auto& row = table.at(level);
    // Levels past the last element keep what they held before the call; they are not zeroed.
    if (level > 12) {
      EXPECT_EQ(row, before.at(level));
      continue;
    }
    EXPECT_EQ(row.numberOfEnemies, static_cast<float>(level));
    // Champion, Mage and HP are the last entries of their lists, so a list read one place off
    // would fail here.
    EXPECT_EQ(row.enemyPowerLevel.at(GMCalculator::EnumEnemyTier::Champion), 5);
    EXPECT_EQ(row.enemyClassProbability.at(GMCalculator::EnumEnemyClass::Mage), 8);
    EXPECT_EQ(row.enemyModificators.at(GMCalculator::EnumEnemyModificators::HP), 10);
    EXPECT_EQ(row.fixedEnemyItemsLevel, 11);
    EXPECT_EQ(row.mage, 15);
    EXPECT_EQ(row.gameType, 17);
  }
}

TEST_F(BalanceDocumentTest, ItemRowsPlaceTheEffectListBeforeTheLastValueExceptForCommon) {
  // A Common element of 11 values: position 9 is the cap, 10 is ignored.
  const std::string section = R"([
      [1, 2, 3, 40, 0.5, 6, 7, 8, 9, 1000, 11],
      [1, 2, 3, 41, 0.5, 6, 7, 8, 9, [["Damage", 5, 50, 0.25]], 2000],
      [1, 2, 3, 42, 0.5, 6, 7, 8, 9, [["14", 1, 2, 3], [1, 4, 5, 6]], 3000],
      [1, 2, 3, 43, 0.5, 6, 7, 8, 9, [["HP"], ["HP"], ["POWER"]], 4000],
      [1, 2, 3, 44, 0.5, 6, 7, 8, 9, [["HP"], ["HP"], ["HP"], ["Damage"]], 5000]])";
  ASSERT_TRUE(BalanceDocument(Only("itemStatisticsHelmet", section)).SetStatisticsHelmet());

  const Items::Rows& rows = Items::Instance()->statisticsHelmet;
  const ValuesItemStatistics& common = rows.at(Rarity::Common);
  // Position 3 is the base statistic and position 8 the mage's unlock level, in every rarity.
  // Position 9 then differs: the plain cap for Common, the effect list for the others, whose cap
  // follows at position 10.
  EXPECT_EQ(common.baseStatistic, 40);
  EXPECT_EQ(common.unlockLevelMage, 9);
  EXPECT_EQ(common.maxIncreasePerLevel, 1000);
  EXPECT_TRUE(common.effects.empty());

  EXPECT_EQ(rows.at(Rarity::Rare).effects, (std::vector<ValuesItemEffects>{{EnumItemStat::Damage, 5, 50, 0.25f}}));
  EXPECT_EQ(rows.at(Rarity::Rare).maxIncreasePerLevel, 2000);
  // A type in decimal digits, written as text or as a number.
  EXPECT_EQ(rows.at(Rarity::Epic).effects,
            (std::vector<ValuesItemEffects>{{EnumItemStat::AttackSpeed, 1, 2, 3}, {EnumItemStat::Damage, 4, 5, 6}}));
  // An effect that names just its type gets zeros for its three numbers. The repeated HP entries
  // are not merged, so POWER stays at index 2.
  EXPECT_EQ(rows.at(Rarity::Legendary).effects[2], (ValuesItemEffects{EnumItemStat::POWER, 0, 0, 0}));
  // Mythic reads three effects; the fourth has no entry to fill.
  EXPECT_EQ(rows.at(Rarity::Mythic).effects.size(), 3u);
  // The cap is read at its own position, so an overlong effect list does not disturb it.
  EXPECT_EQ(rows.at(Rarity::Mythic).maxIncreasePerLevel, 5000);
}

// ---- The raid section ----

TEST_F(BalanceDocumentTest, RaidColumnsFollowTheClanBossSystem) {
  struct Case {
    const char* version;  // null: the default, system 1
    Testing::RemoteParametersFake::Document values;
    std::vector<int> diamonds;
    int bossHp1, bossHp4;  // from document values of 1000 and 4001, truncated
    bool warned;
  };
  // System 0 reads its own reward list and the V0 multiplier, with a factor of 1 by default;
  // systems 1 and 2 read the V2 list and the V1 multiplier, with 1.5. The multiplier may use a
  // comma, unlike a document's floats: "2,5" turns 4001 into 10002.5, stored as 10002. Spaces
  // around list entries are allowed and a sixth entry is ignored.
  const Case cases[] = {
      {nullptr, {}, {100, 102, 104, 106, 108}, 1500, 6001, false},
      {"0", {}, {100, 105, 110, 115, 120}, 1000, 4001, false},
      {"0",
       {{"_GAME_CLAN_BOSS_REWARDS_DIAMONDS", "1;2;3;4;5;6"}, {"_GAME_BOSS_RAID_HP_MULTIPLIER_GLOBAL_V0", "2,5"}},
       {1, 2, 3, 4, 5},
       2500,
       10002,
       false},
      {"2",
       {{"_GAME_CLAN_BOSS_REWARDS_DIAMONDS_V2", " 7; 8 ;9;10;11"}, {"_GAME_BOSS_RAID_HP_MULTIPLIER_GLOBAL_V1", "0.5"},
        {"_GAME_CLAN_BOSS_REWARDS_DIAMONDS", "1;1;1;1;1"}},
       {7, 8, 9, 10, 11},
       500,
       2000,
       false},
      // Too short or not integers: the system's default list, with a warning.
      {"1", {{"_GAME_CLAN_BOSS_REWARDS_DIAMONDS_V2", "1;2;3;4"}}, {100, 102, 104, 106, 108}, 1500, 6001, true},
      {"0", {{"_GAME_CLAN_BOSS_REWARDS_DIAMONDS", "1;2;x;4;5"}}, {100, 105, 110, 115, 120}, 1000, 4001, true},
  };
  const Engine::JsonValue root =
      Only("raidDataPerLevel", "[[11, 1000, 9], [12, 2000, 9], [13, 3000], [14, 4001], [15, 5000, 9]]");
  auto& table = Enemies::Instance()->raidDataPerLevel;
  // Marks each gold value with 71 to 75, so a setter that wrote this column would be noticed.
  for (auto& [level, raid] : table) raid.gold = 70 + level;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version ? c.version : "default");
    // Replaces the whole parameter set, so nothing carries over from the case before; the version
    // has to be added after it.
    remote = c.values;
    if (c.version) remote["_GAME_BOSS_VERSION"] = c.version;
    Testing::LogCapture log;
    // A malformed remote list does not refuse the section: the setter still succeeds and a warning
    // is the one sign.
    ASSERT_TRUE(BalanceDocument(root).SetRaidDataPerLevel());
    for (int level = 1; level <= 5; ++level) {
      const auto& raid = table.at(level);
      EXPECT_EQ(raid.bossDmg, 10 + level);
      EXPECT_EQ(raid.diamonds, c.diamonds[level - 1]);
      EXPECT_EQ(raid.gold, 70 + level);
    }
    EXPECT_EQ(table.at(1).bossHp, c.bossHp1);
    EXPECT_EQ(table.at(4).bossHp, c.bossHp4);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warned ? 1u : 0u);
  }
}

// ---- Documents that cannot be read ----

TEST_F(BalanceDocumentTest, AnUnreadableSectionRefusesTheWholeDocument) {
  // One element more than the 70 levels. Too few elements are accepted, as
  // DifficultyRowsFillTheirLevelsOnly shows, but too many refuse the document.
  std::string tooManyLevels = "[";
  for (int i = 0; i < 71; ++i) tooManyLevels += std::string(i ? "," : "") + "[3]";
  tooManyLevels += "]";
  struct Case {
    const char* section;
    std::string value;
  };
  // A wrong scalar reads as 0, but a wrong shape refuses the document: a number or text where a
  // list belongs, or an effect whose type is unknown. Type names are matched by case, so "damage"
  // fails where "Damage" is read, and "-1" fails although "14" is accepted. The empty first item
  // row is no cause of refusal.
  const Case cases[] = {
      {"baseItemsCost", "3"},
      {"chestsData", R"([[[1, 2]], "oops"])"},
      {"itemStatisticsWeapon", R"([[], [0, 0, 0, 0, 0, 0, 0, 0, 0, [[""]], 0]])"},
      {"itemStatisticsArmor", R"([[], [0, 0, 0, 0, 0, 0, 0, 0, 0, [["damage"]], 0]])"},
      {"itemStatisticsHelmet", R"([[], [0, 0, 0, 0, 0, 0, 0, 0, 0, [["-1"]], 0]])"},
      {"itemStatisticsAdditionalGear", R"([[], [0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0]])"},
      {"difficultyDistributionPerLevel", tooManyLevels},
      {"difficultyDistributionPerLevel", "[[1, 2]]"},
      {"archEnemyData", "12"},
      {"skillsData", R"([["a", "b", 0, 0, 0, [3]]])"},
  };
  // Change the early sections too, so a half-applied document would show.
  const TablesSnapshot fresh = TablesSnapshot::Take();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " = " + c.value.substr(0, 60));
    Engine::JsonValue root = WithSection(c.section, c.value);
    root.Set("evolveCost", Parse("[9, 9, 9, 9, 9]"));
    Testing::LogCapture log;
    const BalanceDocument::Result result = BalanceDocument::Apply(root);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.section, c.section);
    EXPECT_TRUE(TablesSnapshot::Take() == fresh);
    // Must be an ASSERT: the next line takes the last log line, which would be undefined on an
    // empty log.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_NE(log.Lines().back().message.find(c.section), std::string::npos) << log.Lines().back().message;
  }
}

TEST_F(BalanceDocumentTest, ADocumentOfOnlyTheRevisionIsRefusedAtTheFirstEffectList) {
  const TablesSnapshot fresh = TablesSnapshot::Take();
  for (const char* text : {R"({"jsonRevision": 4})", "[1, 2]", "7"}) {
    SCOPED_TRACE(text);
    Testing::LogCapture log;
    const BalanceDocument::Result result = BalanceDocument::Apply(Parse(text));
    EXPECT_FALSE(result.ok);
    // An object without sections gets past the ones that can be read as zeros and stops at the
    // weapon rows, whose effect list is absent. A root that is no object is refused before any
    // section is reached, so none is named.
    EXPECT_EQ(result.section, text[0] == '{' ? "itemStatisticsWeapon" : "");
    EXPECT_TRUE(TablesSnapshot::Take() == fresh);
    // (The absent currency dividers add their own lines about keeping the
    // dividers in use.)
    size_t refusals = 0;
    // Counts refusals by their wording, since counting all lines would take in the divider
    // messages. The two phrases are joined by an or, so a line holding both counts once.
    for (const auto& line : log.Lines())
      refusals += line.message.find("cannot be read") != std::string::npos ||
                  line.message.find("not a JSON object") != std::string::npos;
    EXPECT_EQ(refusals, 1u);
  }
}

TEST_F(BalanceDocumentTest, MissingSectionsWriteZerosWhereTheyCanBeRead) {
  Engine::JsonValue root = Parse(ShippedText());
  root.Remove("evolveCost");
  root.Remove("raidDataPerLevel");
  root.Remove("difficultyDistributionPerLevel");
  // A copy taken before Apply, so the later comparison is not of the table with itself.
  const auto difficultyBefore = Enemies::Instance()->difficultyDistributionPerLevel;
  ASSERT_TRUE(BalanceDocument::Apply(root).ok);
  for (const auto& [rarity, cost] : UpgradeCosts::Instance()->evolveCost) {
    // The document writes the rarities from Common to Mythic, so entries outside that range are
    // left out of the check.
    if (rarity >= Rarity::Common && rarity <= Rarity::Mythic) {
      EXPECT_EQ(cost, 0);
    }
  }
  // Counted sections have nothing to count; the raid diamonds still come
  // from the remote list and the health is 0.
  EXPECT_TRUE(Enemies::Instance()->difficultyDistributionPerLevel == difficultyBefore);
  // The second entry of system 1's default list, 100, 102, 104, 106, 108.
  EXPECT_EQ(Enemies::Instance()->raidDataPerLevel.at(2).diamonds, 102);
  EXPECT_EQ(Enemies::Instance()->raidDataPerLevel.at(2).bossHp, 0);
  EXPECT_EQ(Enemies::Instance()->raidDataPerLevel.at(2).bossDmg, 0);
}

}  // namespace
}  // namespace Quenthal
