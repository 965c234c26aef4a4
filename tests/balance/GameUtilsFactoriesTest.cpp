/*
 * Checks the functions that build items, random opponents and bosses from tables, shipped JSON
 * records and random draws. Tests queue the numbers a factory will draw, call it, and compare the
 * record it returns with the tables or with fixed values. The order of the queue is part of what
 * is tested: an added, missing or moved draw changes everything drawn after it. The last test
 * joins these records to the codec, which must carry every shipped one without dropping it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/Enemies.h"
#include "combat/records/RecordText.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TutorialProgressFake.h"

namespace Quenthal {
namespace {

using GMCalculator::Enemies;
using GMCalculator::Items;
using R = EnumItemRarity;
using T = EnumItemType;

// The constructor body runs once the members below exist, so the tables are prepared with the
// host, the remote parameters and the scripted random source already in place.
class Factories : public ::testing::Test {
 protected:
  Factories() { items->PrepareStatsTables(); }

  // Passing Count for rarity or type leaves the choice to the factory; another value forces it.
  // The remaining arguments are fixed, and the first test checks that they arrive in the item.
  static JsonEntity_Item Item(R rarity, T type) {
    return GameUtils::CreateRandomItem(12, 3, 2, 1, EnchantmentType::Fire, EnumClass::Mage, rarity, type,
                                       std::nullopt, false, 0, false, false);
  }
  // A missing or unreadable field becomes -999, a value no test expects, so it shows up as a
  // failed comparison instead of a crash.
  static int32_t Int(const Engine::JsonValue& record, std::string_view key) {
    const auto* value = record.Find(key);
    return value ? RecordText::Int(*value).value_or(-999) : -999;
  }
  static float Float(const Engine::JsonValue& record, std::string_view key) {
    const auto* value = record.Find(key);
    return value ? RecordText::Float(*value).value_or(-999) : -999;
  }

  // Members are built from top to bottom and destroyed in reverse. The scoped source comes last
  // because it takes the random object above it, and it is gone again before that object is
  // released.
  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  Items* items = Items::Instance();
  Enemies* enemies = Enemies::Instance();
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>(7);
  Engine::ScopedRandomSource scopedRandom{random};
};

TEST_F(Factories, ARandomItemDrawsCommonToLegendaryUnlessForced) {
  bool seen[6] = {};
  for (int i = 0; i < 200; ++i) {
    const JsonEntity_Item item = Item(R::Count, T::Count);
    // Both bounds stop the test before the rarity is used as an index into seen, which has six
    // places.
    ASSERT_GE(static_cast<int>(item.Rarity), 1);
    ASSERT_LE(static_cast<int>(item.Rarity), 4);
    seen[static_cast<int>(item.Rarity)] = true;
    EXPECT_EQ(item.Type, T::Weapon);
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);

  // A forced rarity still takes its draw from the stream.
  random->PushInt(2);
  const JsonEntity_Item forced = Item(R::Mythic, T::Helmet);
  // An empty queue proves the draw was taken although its result is ignored. If a forced rarity
  // skipped it, each later draw in a scripted opponent would move up by one.
  EXPECT_EQ(random->PendingInts(), 0u);
  EXPECT_EQ(forced.Rarity, R::Mythic);
  EXPECT_EQ(forced.Type, T::Helmet);
  EXPECT_EQ(forced.ItemClass, EnumClass::Mage);
  EXPECT_EQ(forced.ItemLevel, 12);
  EXPECT_EQ(forced.ItemQuantity, 3);
  EXPECT_EQ(forced.Tier, 2);
  EXPECT_EQ(forced.EnchantmentType, EnchantmentType::Fire);
  EXPECT_EQ(forced.EnchantmentLevel, 1);
  EXPECT_TRUE(forced.IsNew);
  EXPECT_FALSE(forced.IsEquiped);
  const auto stats = ItemStats::CreateFromJSON(forced.Data.value_or(""), true, false, 0);
  ASSERT_TRUE(stats.has_value());
  // The expected health comes from the table for the same rarity and level, so rebalancing the
  // table does not break this check.
  EXPECT_EQ(stats->HP(), items->GetItemHelmetHealth(R::Mythic, 12, false));
  EXPECT_EQ(stats->RARITY, R::Mythic);
}

// Needs a fixture of its own because the item counter lives in the save, which the other fixture
// does not set up.
class RandomItemIndex : public Testing::CloudSaveFixture {};

TEST_F(RandomItemIndex, EachNewItemTakesTheNextSavedIndex) {
  StartCore();
  // The saved number is the next index to hand out, not the last one used: starting at 41, three
  // items take 41, 42 and 43 and leave 44 behind.
  VARNSaveLoadManager::Instance().SetInt("NextItemIndex", 41);
  for (int32_t expected : {41, 42, 43}) {
    const JsonEntity_Item item = GameUtils::CreateRandomItem(1, 0, 0, 0, EnchantmentType::None, EnumClass::Archer,
                                                             R::Count, T::Count, std::nullopt, false, 0, false, false);
    EXPECT_EQ(item.Index, expected);
  }
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt("NextItemIndex", -1), 44);
}

TEST_F(Factories, GivenStatisticsReplaceTheTableValuesDuringTheEarlyTutorial) {
  // The fake has to stay alive while the item is created, since the given statistics are tested
  // for this state of the tutorial.
  Testing::TutorialProgressFake tutorial(false, false);
  const std::map<EnumItemStat, float> given = {{EnumItemStat::Damage, 77}, {EnumItemStat::StunChance, 0.25f}};
  const JsonEntity_Item item = GameUtils::CreateRandomItem(5, 0, 0, 0, EnchantmentType::None, EnumClass::Archer,
                                                           R::Rare, T::Weapon, given, true, 9, true, true);
  const auto stats = ItemStats::CreateFromJSON(item.Data.value_or(""), true, true, 0);
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(stats->Damage(), 77);
  EXPECT_FLOAT_EQ(stats->StunChance, 0.25f);
  // POWER is 77 like the given damage, so it is worked out after the statistics are replaced and
  // not taken from the weapon table.
  EXPECT_EQ(stats->POWER, 77);
}

TEST_F(Factories, ARandomOpponentIsDrawnFromTheTemplate) {
  // Body 2, hair and skin bytes, both colours kept as drawn (0.9 > 0.75),
  // class 1 (Spearman), weapon and gear rarities Epic and Common; each item
  // then draws its tier and a rarity of its own; helmet Rare, armour
  // Legendary; the class's two skills last.
  random->PushInts({2, 254, 0, 16, 1, 2, 3});
  random->PushValues({0.9f, 0.9f});
  // These three are class 1, weapon rarity 3 (Epic) and gear rarity 1 (Common). The next four are
  // tier and rarity draw for the weapon, then for the gear; the weapon's draw of 1 is used up but
  // the item stays Epic.
  random->PushInts({1, 3, 1});
  random->PushInts({0, 1, 2, 1});
  // Two groups of three: rarity 2 (Rare) for the helmet and 4 (Legendary) for the armour, each
  // followed by a tier and a rarity draw that the chosen rarity overrides.
  random->PushInts({2, 0, 1, 4, 0, 1});
  random->PushInts({11, 13});
  const auto record = GameUtils::CreateRandomCharacterJSON(17, false, false, false, false);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ((*record)["Level"].AsString(), "17");
  EXPECT_EQ((*record)["Skeleton"].AsString(), "2");
  // The bytes 254, 0 and 16 become FE, 00 and 10. Drawn colours are written in upper case, while
  // the default in a later test is lower case.
  EXPECT_EQ((*record)["Color_Hair"].AsString(), "FE0010");
  EXPECT_EQ((*record)["Color_Skin"].AsString(), "010203");
  EXPECT_EQ((*record)["Class"].AsString(), "1");

  const auto& list = (*record)["Items"];
  ASSERT_EQ(list.Size(), 6u);  // the template's helmet and armour, then four drawn
  const std::pair<T, R> expected[] = {{T::Helmet, R::Common}, {T::Armor, R::Common}, {T::Weapon, R::Epic},
                                      {T::AdditionalGear, R::Common}, {T::Helmet, R::Rare},
                                      {T::Armor, R::Legendary}};
  for (size_t i = 0; i < list.Size(); ++i) {
    const auto item = JsonEntity_Item::CreateFromJSON(list[i], EnumClass::Spearman, false);
    ASSERT_TRUE(item.has_value()) << i;
    EXPECT_EQ(item->Type, expected[i].first) << i;
    EXPECT_EQ(item->Rarity, expected[i].second) << i;
  }
  // All 22 queued integers (7, 3, 4, 6 and 2) are used. A leftover would mean that a step was
  // skipped, even if the fields above happened to match.
  EXPECT_EQ(random->PendingInts(), 0u);

  // Every skill of the template is reset; the class's two get 10 to 14.
  const auto& skills = (*record)["Skills"];
  // The default of -1 differs from the expected 0, so a skill whose value is not a number fails
  // here instead of passing as reset.
  for (const auto& [name, value] : skills.Members()) {
    if (name == "Stabs" || name == "Bash")
      EXPECT_EQ(value.AsInt(), name == "Stabs" ? 11 : 13);
    else
      EXPECT_EQ(value.AsInt(-1), 0) << name;
  }
}

TEST_F(Factories, RandomOpponentsKeepToTheirRarityBoundsAndDefaultSkills) {
  // The flags change with the round number so that several combinations occur; nothing is queued,
  // so only ranges can be checked.
  for (int round = 0; round < 60; ++round) {
    const bool maxUnique = round % 2 == 0;
    const auto record = GameUtils::CreateRandomCharacterJSON(30, false, maxUnique, !maxUnique, round % 3 == 0);
    ASSERT_TRUE(record.has_value());
    const auto classType = static_cast<EnumClass>(Int(*record, "Class"));
    ASSERT_GE(static_cast<int>(classType), 0);
    ASSERT_LE(static_cast<int>(classType), 3);
    const auto& list = (*record)["Items"];
    ASSERT_EQ(list.Size(), 6u) << "without allowNoItems a helmet and an armour are always added";
    // Starts at 2 because the first two items belong to the template and do not follow the drawn
    // rarity or level. With maxUnique the upper rarity is 3, otherwise 4.
    for (size_t i = 2; i < list.Size(); ++i) {
      const auto item = JsonEntity_Item::CreateFromJSON(list[i], classType, false);
      ASSERT_TRUE(item.has_value());
      EXPECT_GE(static_cast<int>(item->Rarity), 1);
      EXPECT_LE(static_cast<int>(item->Rarity), maxUnique ? 3 : 4);
      EXPECT_EQ(item->ItemLevel, 30);
    }
    const auto defaults = VARNConstants::DefaultSkillsSet(classType);
    ASSERT_TRUE(defaults.has_value());
    for (EnumSkillType skill : *defaults) {
      const int32_t points = (*record)["Skills"][EnumName(skill)].AsInt(-1);
      EXPECT_GE(points, 10);
      EXPECT_LE(points, 14);
    }
  }
}

TEST_F(Factories, AllowingNoItemsMaySkipTheHelmetAndArmour) {
  // The six colour bytes are drawn even though the defaults replace them: 0.1 lies below the 0.75
  // needed to keep a drawn colour. Leaving them out would feed later numbers to the wrong steps.
  random->PushInts({0, 1, 1, 1, 1, 1, 1});  // body, colours
  random->PushValues({0.1f, 0.1f});         // default colours
  random->PushInts({0, 1, 1});              // class, weapon and gear rarities
  random->PushInts({0, 1, 0, 1});           // weapon and gear: tier and rarity draw
  random->PushInts({0, 0});                 // no helmet, no armour
  random->PushInts({10, 10});               // default skills
  const auto record = GameUtils::CreateRandomCharacterJSON(3, true, false, false, false);
  ASSERT_TRUE(record.has_value());
  // Two template items plus the weapon and the gear make four. The zeros for helmet and armour end
  // those steps at once, so no rarity or tier is queued for them.
  EXPECT_EQ((*record)["Items"].Size(), 4u);
  EXPECT_EQ((*record)["Color_Hair"].AsString(), "ffffff");
  EXPECT_EQ((*record)["Skills"]["Charge"].AsInt(), 10);
  EXPECT_EQ((*record)["Skills"]["PowerField"].AsInt(), 10);
}

TEST_F(Factories, StoryBossesTakeTheirTierRecordAndItsHealthAndDamage) {
  const auto tier2 = GameUtils::CreateBossJSON(2);
  ASSERT_TRUE(tier2.has_value());
  EXPECT_EQ((*tier2)["Level"].AsString(), "30");
  const auto& row = enemies->difficultyDistributionPerLevel.at(30).enemyModificators;
  // The floats are compared exactly, so a number written into the record must read back as the
  // same value.
  EXPECT_EQ(Float(*tier2, "HP"), row.at(GMCalculator::EnumEnemyModificators::HP));
  EXPECT_EQ(Float(*tier2, "DMG"), row.at(GMCalculator::EnumEnemyModificators::DMG));

  // Late tiers reuse tier mod 6 with item level 10 t + 9 and the late-game factors.
  const std::pair<int32_t, int32_t> late[] = {{6, 69}, {11, 119}};
  for (const auto& [tiers, level] : late) {
    const auto boss = GameUtils::CreateBossJSON(tiers);
    ASSERT_TRUE(boss.has_value()) << tiers;
    // The remainder picks the record that is reused: tier 6 shares its name with tier 0 and tier
    // 11 with tier 5, while level 69 or 119 sets health and damage.
    const auto base = GameUtils::CreateBossJSON(tiers % 6);
    EXPECT_EQ((*boss)["Name"], (*base)["Name"]) << tiers;
    EXPECT_EQ(Float(*boss, "HP"), 3 * items->GetItemArmorHealth(R::Common, level, true) * 8) << tiers;
    EXPECT_EQ(Float(*boss, "DMG"), items->GetItemDmg(R::Common, level, true) * 0.95f) << tiers;
  }

  // With this factor the health exceeds what a float can hold. It has to stop at the largest
  // finite value instead of becoming infinite.
  remote.remote["_GAME_BOSS_HP_MULTIPLIER_LATE_GAME"] = "1e38";
  EXPECT_EQ(Float(*GameUtils::CreateBossJSON(7), "HP"), std::numeric_limits<float>::max());

  Testing::LogCapture log;
  EXPECT_FALSE(GameUtils::CreateBossJSON(-1).has_value());
  // Tier 1 reads the row for level 20, as tier 2 reads 30. Without its row the boss is refused and
  // logged, not built with the numbers of another level.
  enemies->difficultyDistributionPerLevel.erase(20);
  EXPECT_FALSE(GameUtils::CreateBossJSON(1).has_value());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(Factories, RaidBossesReadTheirRowOrExtrapolateFromTheLastTwo) {
  struct Case {
    int32_t boss, level;
    float share;
    int32_t dmg;
    float maxHp, hp;
  } cases[] = {
      {1, 3, 0.5f, 175, 150000, 75000},
      {1, 5, 1, 325, 200000, 200000},
      {2, 7, 1, 475, 250000, 250000},          // above the table, no late-game factors yet
      {2, 10, 0, 700, 325000, 1},              // health share 0 leaves 1
      {3, 12, 1, 918, 412500, 412500},         // late-game factors from level 11
      {1, 0, 1, 100, 100000, 100000},          // below the table: row 1
      {1, -3, 1, 100, 100000, 100000},
      {4, 1, 1, 75, 100000, 100000},           // the spider queen hits softer
      {4, 12, 1, 688, 412500, 412500},
  };
  for (const auto& c : cases) {
    const auto boss = GameUtils::CreateRideBossJSON(c.boss, c.level, c.share);
    ASSERT_TRUE(boss.has_value()) << c.level;
    EXPECT_EQ(Int(*boss, "DMG"), c.dmg) << c.boss << " at " << c.level;
    EXPECT_EQ(Float(*boss, "MAX_HP"), c.maxHp) << c.boss << " at " << c.level;
    // Health is the share of the maximum, so level 3 at 0.5 starts with 75000 of 150000. MAX_HP
    // keeps the full value whatever the share is.
    EXPECT_EQ(Float(*boss, "HP"), c.hp) << c.boss << " at " << c.level;
  }
}

TEST_F(Factories, AFarRaidLevelHoldsTheDamageAtTheIntRange) {
  const auto boss = GameUtils::CreateRideBossJSON(1, std::numeric_limits<int32_t>::max(), 1);
  ASSERT_TRUE(boss.has_value());
  EXPECT_EQ(Int(*boss, "DMG"), std::numeric_limits<int32_t>::max());
  // Steps of 25000 alone would reach only about 5e13 at this level, so the late-game factor must
  // itself grow with the level. Health is a float and is not held at the integer range as damage
  // is.
  EXPECT_GT(Float(*boss, "MAX_HP"), 1e20f);
}

TEST_F(Factories, ARaidTableTooShortToExtrapolateHoldsItsLastRow) {
  // One row gives no step to continue with. Level 14 would otherwise get the late-game factors as
  // well, but the row's 90 and 5000 come back unchanged.
  enemies->raidDataPerLevel = {{1, {90, 5000, 0, 0}}};
  const auto boss = GameUtils::CreateRideBossJSON(1, 14, 1);
  ASSERT_TRUE(boss.has_value());
  EXPECT_EQ(Int(*boss, "DMG"), 90);
  EXPECT_EQ(Float(*boss, "MAX_HP"), 5000);

  Testing::LogCapture log;
  enemies->raidDataPerLevel.clear();
  EXPECT_FALSE(GameUtils::CreateRideBossJSON(1, 1, 1).has_value());
  // Level 2 is a gap inside the table, and it is refused rather than filled in from rows 1 and 3.
  // The call after it asks for level 1, which has a row, so that refusal is due to boss 9.
  enemies->raidDataPerLevel = {{1, {90, 5000, 0, 0}}, {3, {100, 6000, 0, 0}}};
  EXPECT_FALSE(GameUtils::CreateRideBossJSON(1, 2, 1).has_value());
  EXPECT_FALSE(GameUtils::CreateRideBossJSON(9, 1, 1).has_value());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
}

TEST_F(Factories, TheWorldBossIdIsKeptEvenWithoutARecord) {
  // The factory stores the boss id in this shared component, so it must exist before the first
  // call.
  auto* state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  const auto boss = GameUtils::CreateWorldBossJSON(2);
  ASSERT_TRUE(boss.has_value());
  EXPECT_EQ(state->currentWorldBossId, 2);

  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "JSONs/WorldBosses");
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // loaded. Its content is valid JSON but a list, not a record.
  std::ofstream(folder / "JSONs/WorldBosses/json_worldBoss_7.json") << "[1, 2]";
  Engine::Resources::SetRoot(folder.Path());
  Testing::LogCapture log;
  EXPECT_FALSE(GameUtils::CreateWorldBossJSON(7).has_value());
  // The id is stored even when the call gives no record. The two failures differ in the log: a
  // file that holds no record adds no error, a file that does not exist adds one.
  EXPECT_EQ(state->currentWorldBossId, 7);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  EXPECT_FALSE(GameUtils::CreateWorldBossJSON(8).has_value());
  EXPECT_EQ(state->currentWorldBossId, 8);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  // The root outlives this test, and the next one loads shipped records. The checks since SetRoot
  // are EXPECTs, so a failure among them still reaches this line.
  Engine::Resources::SetRoot({});
}

TEST_F(Factories, EveryShippedRecordTravelsAndBuildsAFighter) {
  std::vector<std::string> paths = {"JSONs/json_character_to_randomize"};
  for (int t = 0; t <= 5; ++t) paths.push_back("JSONs/Bosses/json_boss_tier" + std::to_string(t));
  for (int b = 1; b <= 5; ++b) paths.push_back("JSONs/RaidBosses/json_raidBoss_" + std::to_string(b));
  for (int w = 1; w <= 3; ++w) paths.push_back("JSONs/WorldBosses/json_worldBoss_" + std::to_string(w));
  for (const auto& path : paths) {
    const auto text = Engine::Resources::LoadText(path);
    ASSERT_TRUE(text.has_value()) << path;
    const auto record = Engine::JsonReader::Parse(*text);
    ASSERT_TRUE(record.ok && record.value.IsObject()) << path;
    for (const auto& item : record.value["Items"].Items())
      EXPECT_TRUE(JsonEntity_Item::CreateFromJSON(item, EnumClass::WeaponShield, false).has_value()) << path;
    const auto compact = GameUtils::CharacterJson_Encode(record.value);
    ASSERT_TRUE(compact.has_value()) << path;
    // A size of 1 shows that the decoder's checks on class, body, level and numbers accept the
    // shipped record; a refused one would leave an empty list.
    EXPECT_EQ(Engine::JsonReader::Parse(GameUtils::CharacterJson_Decode(*compact)).value.Size(), 1u) << path;
  }
  // Read without a check because the loop above has already stopped the test if this path did not
  // load.
  const auto spider = Engine::JsonReader::Parse(*Engine::Resources::LoadText("JSONs/RaidBosses/json_raidBoss_4"));
  EXPECT_TRUE(spider.value.Has("AdditionalEnemyPath"));
}

}  // namespace
}  // namespace Quenthal
