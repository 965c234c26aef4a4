// The story's generated opponents: the classes, tiers, skills, mythic flag
// and enchantment of one opponent, the list sorted by power with each index
// added, the look-alikes drawn apart, the arch-draw chance, the arch-enemy
// preparation, and a level without a row. Rolls come from a scripted
// stream; what a test leaves unscripted comes from its seeded fallback.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/Items.h"
#include "combat/fight/NamesGenerator.h"
#include "combat/records/Enemies.h"
#include "combat/records/ItemStats.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using GMCalculator::Enemies;
using GMCalculator::EnumArchEnemyState;
using GMCalculator::EnumEnemyTier;

// Drives Enemies through a scripted random stream and checks what one opponent, a whole list and a
// returning arch enemy are made of. Whole numbers and fractions wait in two separate queues, and a
// test pushes them in the order the generator draws: class, tier, skills, enchantment, then the
// items. What is left in a queue afterwards shows which draws were not made. The level comes from
// SharedManager and its settings from Row, so both are set before an opponent is asked for.
class StoryOpponents : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    // The core has read its configuration: the game's own resources from here.
    Engine::Resources::SetRoot({});
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    enemies = Enemies::Instance();
    // A run's one-time draw (the device's test group) comes before the
    // script, and the names generator is there before the first list.
    PMBindings::PM_RemoteParameters::HARDCORE_MODE_FROM_LEVEL();
    NamesGenerator::Instance()->GetRandomName(0);
    Engine::Random::SetSource(random);
  }
  void TearDown() override {
    // The source is global; left in place it would feed this test's stream to whatever draws next.
    Engine::Random::SetSource(nullptr);
    CloudSaveFixture::TearDown();
  }

  // A reference into Enemies' own table, so a test's writes reach the generator. at() throws for a
  // level with no row instead of adding one.
  Enemies::ValuesDifficultyDistribution& Row(int32_t level) { return enemies->difficultyDistributionPerLevel.at(level); }
  // A fresh list's memory of the classes before it.
  void ForgetClasses() { enemies->lastEnemyClass = enemies->lastEnemyClass2 = EnumClass::Count; }
  // The fallback of -1 keeps a record without a class from passing as the class numbered 0.
  static EnumClass ClassOf(const Engine::JsonValue& opponent) {
    return static_cast<EnumClass>(opponent["Class"].AsInt(-1));
  }
  // The four items' power as their stats give it, summed in slot order.
  static float ItemsPower(const Engine::JsonValue& opponent) {
    float power = 0;
    for (const Engine::JsonValue& item : opponent["Items"].Items()) {
      const std::optional<ItemStats> stats = ItemStats::CreateFromJSON(item["Data"], false, false, -1);
      // An item whose data gives no stats adds nothing to the sum.
      power += stats ? stats->POWER : 0;
    }
    return power;
  }

  Testing::RemoteParametersFake remote;
  Testing::TutorialProgressFake tutorial{true, true};
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>(11);
  SharedManager* shared = nullptr;
  Enemies* enemies = nullptr;
};

// ---- one opponent ----

TEST_F(StoryOpponents, TheFirstLevelBringsTheThreeBasicClassesInTurnAndAFourthRolls) {
  shared->SetCurrentArenaLevel(1);
  // Every roll would give a Mage.
  Row(1).enemyClassProbability = {{GMCalculator::EnumEnemyClass::Warrior, 0}, {GMCalculator::EnumEnemyClass::Archer, 0},
                                  {GMCalculator::EnumEnemyClass::Mage, 100}};
  ForgetClasses();
  std::vector<EnumClass> classes;
  // Ids 0 to 2 ignore the row and take their class by turn. Id 3 rolls, and as the row can give
  // nothing but a Mage, rerolling the repeat cannot avoid a second one.
  for (int32_t id = 0; id < 4; ++id) classes.push_back(ClassOf(enemies->GetNextEnemy(id)));
  EXPECT_EQ(classes,
            (std::vector<EnumClass>{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Mage}));
  EXPECT_EQ(enemies->lastEnemyClass, EnumClass::Mage);
  EXPECT_EQ(enemies->lastEnemyClass2, EnumClass::Mage);
}

TEST_F(StoryOpponents, TheSecondClassOfAKindStandsInOnlyAboveItsLevelOnAHighSecondRoll) {
  struct Case {
    int32_t level, classRoll, secondRoll;
    EnumClass expected;
    bool secondRolled;
  };
  // Class rolls of 10, 50 and 90 fall to the Warrior, Archer and Mage shares. Spearman, Assassin
  // and Reaper need a level above 5, 15 and 35 and a second roll above 50, so 51 changes the class
  // and 50 does not.
  const Case cases[] = {
      {5, 10, 99, EnumClass::WeaponShield, false}, {6, 10, 51, EnumClass::Spearman, true},
      {6, 10, 50, EnumClass::WeaponShield, true},  {15, 50, 99, EnumClass::Archer, false},
      {16, 50, 51, EnumClass::Assassin, true},     {35, 90, 99, EnumClass::Mage, false},
      {36, 90, 51, EnumClass::Reaper, true},       {36, 90, 50, EnumClass::Mage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " roll " + std::to_string(c.classRoll));
    random->PushInts({c.classRoll, c.secondRoll});
    EXPECT_EQ(enemies->GetEnemyClass(c.level), c.expected);
    // At or below the level limit the second roll is not drawn and stays in the queue. The drain
    // that follows keeps it out of the next case.
    EXPECT_EQ(random->PendingInts(), c.secondRolled ? 0u : 1u);
    while (random->PendingInts() > 0) random->Range(0, 100);
  }
}

TEST_F(StoryOpponents, TheTierIsTheStrongestWhoseThresholdTopsTheRollAndDefaultsNeverGiveFixed) {
  // A roll has to be below a tier's threshold: 9 is still a Champion, 10 already a General, 24
  // still one and 25 a Soldier.
  const std::pair<int32_t, EnumEnemyTier> defaults[] = {{0, EnumEnemyTier::Champion},  {9, EnumEnemyTier::Champion},
                                                        {10, EnumEnemyTier::General},  {24, EnumEnemyTier::General},
                                                        {25, EnumEnemyTier::Soldier},  {40, EnumEnemyTier::Trooper},
                                                        {99, EnumEnemyTier::Trooper}};
  for (const auto& [roll, tier] : defaults) {
    random->PushInt(roll);
    EXPECT_EQ(enemies->GetEnemyTier(7), tier) << roll;
  }
  // Lowered to 50, the Trooper's threshold no longer covers a roll of 50, and Fixed is what
  // remains when no tier fits.
  Row(7).enemyPowerLevel[EnumEnemyTier::Trooper] = 50;
  random->PushInt(50);
  EXPECT_EQ(enemies->GetEnemyTier(7), EnumEnemyTier::Fixed);
}

// A class that repeats one of the last two is rolled again, seven times at
// most; the roll after them is the tier's.
TEST_F(StoryOpponents, ARepeatedClassIsRolledAgainAtMostSevenTimes) {
  struct Case {
    const char* name;
    std::vector<int32_t> classRolls;
    EnumClass expected;
  };
  // At this level 0 rolls WeaponShield, 40 Archer and 80 Mage, and the first two are in the
  // memory. The long case is one roll and seven rerolls; the last of them is a repeat too but is
  // kept.
  const Case cases[] = {
      {"the third class", {0, 40, 80}, EnumClass::Mage},
      {"a repeat after seven rerolls", {0, 40, 0, 40, 0, 40, 0, 40}, EnumClass::Archer},
  };
  shared->SetCurrentArenaLevel(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemies->lastEnemyClass = EnumClass::WeaponShield;
    enemies->lastEnemyClass2 = EnumClass::Archer;
    for (int32_t roll : c.classRolls) random->PushInt(roll);
    random->PushInts({0, 99});  // the tier: Champion, unless a class roll took it
    const Engine::JsonValue opponent = enemies->GetNextEnemy(1);
    EXPECT_EQ(ClassOf(opponent), c.expected);
    // One class roll too many would use up the 0, and the 99 would make this a Trooper.
    EXPECT_EQ(opponent["Tier"].AsInt(-1), static_cast<int32_t>(EnumEnemyTier::Champion));
    EXPECT_EQ(enemies->lastEnemyClass, c.expected);
    // The older entry is now the WeaponShield that was the newer one before the call; the Archer
    // drops out.
    EXPECT_EQ(enemies->lastEnemyClass2, EnumClass::WeaponShield);
  }
}

TEST_F(StoryOpponents, SkillsComeByTheTiersChancesEachWithALevelRolledAfterIt) {
  shared->SetCurrentArenaLevel(2);
  struct Case {
    const char* name;
    // Drawn as chance and level for Charge, then chance and level for PowerField. A missed chance
    // draws no level: in {10, 30, 10} the first 10 gives Charge, 30 makes it level 2, and the last
    // 10 misses PowerField's 10 %.
    std::vector<int32_t> rolls;  // after the class and the tier
    int32_t modifier;
    std::string expected;
  };
  // A Trooper: 50 % and 10 %, levels 3 below 10, 2 below 50, 1 below 100.
  const Case cases[] = {
      {"both", {49, 5, 9, 20}, 0, R"({"Charge":3,"PowerField":2})"},
      {"the first", {10, 30, 10}, 0, R"({"Charge":2})"},
      {"the second", {50, 9, 99}, 0, R"({"PowerField":1})"},
      {"none", {50, 10}, 0, "{}"},
      {"lifted by the row", {60, 99, 30, 99}, 30, R"({"Charge":1,"PowerField":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's modifier is added to the tier's chance: 30 makes 80 % and 40 %, so chance rolls of
    // 60 and 30, both misses without it, now hit.
    Row(2).modificatorSpecialAttack1 = Row(2).modificatorSpecialAttack2 = static_cast<float>(c.modifier);
    ForgetClasses();
    random->PushInts({0, 50});  // WeaponShield, Trooper
    for (int32_t roll : c.rolls) random->PushInt(roll);
    const Engine::JsonValue opponent = enemies->GetNextEnemy(0);
    EXPECT_EQ(opponent["Skills"].ToJson(), c.expected);
    EXPECT_EQ(random->PendingInts(), 0u);
  }
  // 50 and 200 would make 250, so this shows the upper limit at work.
  Row(2).modificatorSpecialAttack1 = 200;
  EXPECT_EQ(enemies->GetSkillChanceAtack1(EnumEnemyTier::Fixed), 100) << "the Trooper's chance, held at 100";
}

TEST_F(StoryOpponents, TheRecordHoldsItsKeysInOrderAndTheMythicFlagOnlyWhenRolled) {
  // The hardcore level becomes 1.
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "2";
  struct Case {
    int32_t level;
    std::optional<float> mythicRoll;
    std::vector<std::string> keys;
  };
  const std::vector<std::string> plain = {"Level", "Name", "Class", "Skeleton", "Skills",
                                          "Power", "Items", "IsArch", "Tier"};
  std::vector<std::string> mythic = plain;
  // Position 5 lies between Skills and Power. For an opponent that is not mythic the key is
  // absent, not false.
  mythic.insert(mythic.begin() + 5, "IsMythic");
  // With the limit at 1, level 1 is not past it and has no mythic roll to script. Level 2 has one,
  // and it must be below 0.5.
  const Case cases[] = {{1, std::nullopt, plain}, {2, 0.49f, mythic}, {2, 0.5f, plain}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    shared->SetCurrentArenaLevel(c.level);
    ForgetClasses();
    if (c.mythicRoll) random->PushValue(*c.mythicRoll);
    random->PushValue(1);  // not enchanted
    const Engine::JsonValue opponent = enemies->GetNextEnemy(0);
    std::vector<std::string> keys;
    for (const auto& member : opponent.Members()) keys.push_back(member.key);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(random->PendingValues(), 0u);
    EXPECT_EQ(opponent["Level"].AsInt(), 1);
    EXPECT_EQ(opponent["IsArch"].AsInt(-1), 0);
    EXPECT_FALSE(opponent["Name"].AsString().empty());
    EXPECT_EQ(opponent["Skeleton"].AsInt(-1), shared->GetSkeletonId(opponent["Class"].AsInt()));
    ASSERT_EQ(opponent["Items"].Size(), 4u);
    std::vector<int32_t> slots;
    for (const Engine::JsonValue& item : opponent["Items"].Items()) slots.push_back(std::stoi(item["Type"].AsString()));
    // Other tests read Items by place, with 0 as the weapon, 1 the armour and 2 the helmet, so
    // they depend on this order.
    EXPECT_EQ(slots, (std::vector<int32_t>{2, 1, 0, 3})) << "weapon, armour, helmet, gear";
    if (c.mythicRoll && *c.mythicRoll < 0.5f) {
      EXPECT_TRUE(opponent["IsMythic"].AsBool());
    }
  }
}

TEST_F(StoryOpponents, TheEnchantmentFollowsTheLevelAndItsElementTheTypeChance) {
  struct Case {
    const char* name;
    int32_t level;
    std::vector<float> values;
    std::vector<int32_t> rolls;  // the enchantment's level and element
    int32_t enchantmentLevel;
    EnchantmentType type;
  };
  // Values are drawn as enchanted or not, then element or not (0.25 still gives one), then the
  // choice that replaces a poison that is not allowed (0.5 is ice, 0.51 lightning). The element
  // rolls are 0 for ice, 1 for fire, 2 for lightning and 3 for poison. Level 180 gets the same 0
  // that enchants at 181, yet its items stay at level 0.
  const Case cases[] = {
      {"level 180", 180, {0}, {}, 0, EnchantmentType::None},
      {"level 181, not enchanted", 181, {0.75f}, {}, 0, EnchantmentType::None},
      {"level 181, no element", 181, {0, 0.26f}, {}, 1, EnchantmentType::None},
      {"level 181, fire", 181, {0, 0.25f}, {1}, 1, EnchantmentType::Fire},
      {"level 181, ice", 181, {0, 0}, {0}, 1, EnchantmentType::Ice},
      {"level 181, lightning", 181, {0, 0}, {2}, 1, EnchantmentType::Lightning},
      {"no poison: ice", 181, {0, 0, 0.5f}, {3}, 1, EnchantmentType::Ice},
      {"no poison: lightning", 181, {0, 0, 0.51f}, {3}, 1, EnchantmentType::Lightning},
      // Each band's edges; a type roll of 1 is above every band's chance.
      {"level 360", 360, {0, 1}, {}, 1, EnchantmentType::None},
      {"level 361", 361, {0, 1}, {}, 2, EnchantmentType::None},
      {"level 540", 540, {0, 1}, {}, 2, EnchantmentType::None},
      {"level 541", 541, {0, 1}, {}, 3, EnchantmentType::None},
      // Past the hardcore level (899 by default) the mythic roll comes first.
      {"level 900", 900, {1, 0, 1}, {}, 3, EnchantmentType::None},
      {"level 901", 901, {1, 0, 1}, {}, 4, EnchantmentType::None},
      {"level 1020", 1020, {1, 0, 1}, {}, 4, EnchantmentType::None},
      {"level 1021", 1021, {1, 0, 1}, {}, 5, EnchantmentType::None},
      {"level 1301, its level drawn", 1301, {1, 0, 1}, {7}, 7, EnchantmentType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared->SetCurrentArenaLevel(c.level);
    ForgetClasses();
    // WeaponShield (its stand-in roll low), a Trooper, no skills.
    random->PushInts({0, 0, 50, 99, 99});
    for (int32_t roll : c.rolls) random->PushInt(roll);
    for (float value : c.values) random->PushValue(value);
    const Engine::JsonValue opponent = enemies->GetNextEnemy(0);
    EXPECT_EQ(random->PendingInts(), 0u);
    EXPECT_EQ(random->PendingValues(), 0u);
    // The opponent's one enchantment has to show on each of its items.
    for (const Engine::JsonValue& item : opponent["Items"].Items()) {
      EXPECT_EQ(item["EnchantmentLevel"].AsString(), std::to_string(c.enchantmentLevel));
      EXPECT_EQ(item["EnchantmentType"].AsString(), std::to_string(static_cast<int>(c.type)));
    }
  }
}

TEST_F(StoryOpponents, PoisonIsAnElementOnlyWhenTheRemoteSwitchAllowsIt) {
  remote.remote["_GAME_ENABLED_ENEMY_POISON_ENCHANT"] = "true";
  struct Case {
    const char* name;
    std::vector<float> values;  // enchanted, element, poison, ice or lightning
    EnchantmentType type;
  };
  // The poison value is a draw the switch adds: 0.25 keeps the poison, while 0.26 loses it and
  // draws once more between ice and lightning. With the switch off that draw is skipped, so an
  // element roll of 3 that ends as ice takes four values here but three in the test above.
  for (const Case& c : {Case{"poison", {0, 0, 0.25f}, EnchantmentType::Poison},
                        Case{"no poison: ice", {0, 0, 0.26f, 0.5f}, EnchantmentType::Ice}}) {
    SCOPED_TRACE(c.name);
    shared->SetCurrentArenaLevel(181);
    ForgetClasses();
    random->PushInts({0, 0, 50, 99, 99, 3});
    for (float value : c.values) random->PushValue(value);
    const Engine::JsonValue opponent = enemies->GetNextEnemy(0);
    EXPECT_EQ(random->PendingValues(), 0u);
    for (const Engine::JsonValue& item : opponent["Items"].Items())
      EXPECT_EQ(item["EnchantmentType"].AsString(), std::to_string(static_cast<int>(c.type)));
  }
}

// ---- the list ----

// The index is added to each power before the sort: the generated first is
// the strongest here and comes last; the other two have equal items and
// keep their generation order.
TEST_F(StoryOpponents, TheListComesWeakestFirstWithEachIndexAddedToItsPower) {
  GMCalculator::Items::Instance()->PrepareStatsTables();
  shared->SetCurrentArenaLevel(1);
  // Champion, General and Soldier at 0 can top no roll, so a roll of 0 gives the Trooper at 50,
  // and 99 passes them all and gives Fixed.
  Row(1).enemyPowerLevel = {{EnumEnemyTier::Fixed, 0},   {EnumEnemyTier::Trooper, 50}, {EnumEnemyTier::Soldier, 0},
                            {EnumEnemyTier::General, 0}, {EnumEnemyTier::Champion, 0}};
  Row(1).fixedEnemyItemsLevel = 30;
  // Taking 100 off each chance leaves it below zero, so even a skill roll of 0 misses and no skill
  // level is drawn.
  Row(1).modificatorSpecialAttack1 = Row(1).modificatorSpecialAttack2 = -100;
  for (int32_t tierRoll : {99, 0, 0}) {  // Fixed, then two Troopers
    // Class, tier and the two skill chances. The class roll is drawn on level 1 too, though the
    // class goes by the id there.
    random->PushInts({0, tierRoll, 0, 0});
    for (int slot = 0; slot < 4; ++slot) random->PushInts({99, 1});  // Common
  }
  const Engine::JsonValue list = enemies->GetEnemyList();
  EXPECT_EQ(random->PendingInts(), 0u) << "every roll in order, and no look-alike draw";
  ASSERT_EQ(list.Size(), 3u);
  std::vector<EnumClass> classes;
  for (const Engine::JsonValue& opponent : list.Items()) classes.push_back(ClassOf(opponent));
  EXPECT_EQ(classes, (std::vector<EnumClass>{EnumClass::Archer, EnumClass::Mage, EnumClass::WeaponShield}));
  // The generation order was WeaponShield 0, Archer 1, Mage 2, and those are the amounts added.
  // The two Troopers' items are equal in power, so the index alone settles their order.
  EXPECT_FLOAT_EQ(list[0]["Power"].AsFloat(), ItemsPower(list[0]) + 1);
  EXPECT_FLOAT_EQ(list[1]["Power"].AsFloat(), ItemsPower(list[1]) + 2);
  EXPECT_FLOAT_EQ(list[2]["Power"].AsFloat(), ItemsPower(list[2]));
  EXPECT_EQ(ItemsPower(list[0]), ItemsPower(list[1]));
  // 2 is the largest index added, so the Fixed opponent comes last by its items alone.
  EXPECT_GT(ItemsPower(list[2]), ItemsPower(list[1]) + 2);
  EXPECT_EQ(list[2]["Tier"].AsInt(-1), static_cast<int32_t>(EnumEnemyTier::Fixed));
  EXPECT_EQ(list[2]["Items"][0]["ItemLevel"].AsString(), "30");
  EXPECT_EQ(list[0]["Items"][0]["ItemLevel"].AsString(), "1");
}

// Two opponents of one class in Common armour and helmets look alike: the
// first of them in the sorted list draws new rarities for both pieces,
// leaving the items' stats as they were.
TEST_F(StoryOpponents, TwoLookAlikesEndWithDifferentLooks) {
  shared->SetCurrentArenaLevel(2);
  Row(2).numberOfEnemies = 2;
  // With the Warrior's share at 100 both opponents are WeaponShields, since rerolls bring nothing
  // else and level 2 is too low for a Spearman. The emptied drop rates leave Common pieces.
  Row(2).enemyClassProbability[GMCalculator::EnumEnemyClass::Warrior] = 100;
  for (auto& [tier, rates] : enemies->itemDropRateForEnemyTier) rates = {};
  ForgetClasses();
  const Engine::JsonValue list = enemies->GetEnemyList();
  ASSERT_EQ(list.Size(), 2u);
  std::vector<int32_t> looks;
  for (const Engine::JsonValue& opponent : list.Items()) {
    EXPECT_EQ(ClassOf(opponent), EnumClass::WeaponShield);
    const Engine::JsonValue& armor = opponent["Items"][1];
    const Engine::JsonValue& helmet = opponent["Items"][2];
    // A look is the armour's rarity times ten plus the helmet's, so Common on Common is 11.
    looks.push_back(std::stoi(armor["Rarity"].AsString()) * 10 + std::stoi(helmet["Rarity"].AsString()));
    EXPECT_EQ(armor["Data"]["RARITY"].AsString(), "1");
    EXPECT_EQ(helmet["Data"]["RARITY"].AsString(), "1");
  }
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_EQ(looks[1], 11) << "the second keeps its look";
  std::vector<int32_t> codes = enemies->randomEnemes;
  // Both sides are sorted because the codes need not stand in the order of the list. They equal
  // the bare looks here as this class adds nothing in the hundreds; the 411 of the next test is
  // look 11 with a 4 in front.
  std::sort(codes.begin(), codes.end());
  std::vector<int32_t> expected = looks;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(codes, expected) << "the code list follows the new look";
}

TEST_F(StoryOpponents, ALookAlikeDrawsUntilItsLookIsTakenFewerThanTwice) {
  struct Case {
    const char* name;
    std::vector<int32_t> codes;
    std::vector<int32_t> draws;
    int32_t expected;
  };
  std::vector<int32_t> everyLookTwice = {411, 411};
  for (int32_t armor = 1; armor <= 4; ++armor)
    for (int32_t helmet = 1; helmet <= 4; ++helmet)
      if (armor * 10 + helmet != 11) everyLookTwice.insert(everyLookTwice.end(), 2, 400 + armor * 10 + helmet);
  // Draws come in pairs, armour then helmet, and the result is the look without its hundreds: 2
  // and 3 are tested as 423 and returned as 23. In the fourth case 423 and then 411 itself are
  // both taken twice, so the third pair wins with 12. A result of -1 means the look is kept.
  const Case cases[] = {
      {"alone", {411, 423}, {}, -1},
      {"a free look", {411, 411}, {2, 3}, 23},
      {"a third opponent's look", {411, 411, 423}, {2, 3}, 23},
      {"a look taken twice, then a free one", {411, 411, 423, 423}, {2, 3, 1, 1, 1, 2}, 12},
      {"no look left: kept", everyLookTwice, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemies->randomEnemes = c.codes;
    for (int32_t draw : c.draws) random->PushInt(draw);
    random->PushInt(4);  // a draw too many would take it
    EXPECT_EQ(enemies->RemoveDuplicate(411), c.expected);
    EXPECT_EQ(random->PendingInts(), 1u);
    EXPECT_EQ(enemies->randomEnemes, c.codes) << "the list replaces the code itself";
    random->Range(0, 10);
  }
}

TEST_F(StoryOpponents, AListMovesTheArchDrawChanceEvenWithNoOpponents) {
  struct Case {
    const char* name;
    float gameType;
    int32_t expected;
  };
  enemies->archEnemyData[EnumArchEnemyState::ResetValue] = 3;
  // An ordinary level lifts the chance from 10 to 15, while both kinds of challenge put it to the
  // reset value of 3. The whole number pushed for each case stays unused, so the change involves
  // no draw.
  const Case cases[] = {{"an ordinary level", 0, 15}, {"a challenge", 2, 3}, {"a boss challenge", 4, 3}};
  shared->SetCurrentArenaLevel(12);
  Row(12).numberOfEnemies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row(12).gameType = c.gameType;
    shared->SetchanceToDrowArchEnemy(10);
    random->PushInt(0);
    EXPECT_TRUE(enemies->GetEnemyList().Empty());
    EXPECT_EQ(random->PendingInts(), 1u);
    EXPECT_EQ(shared->chanceToDrowArchEnemy(), c.expected);
    random->Range(0, 10);
  }
}

// A small reset can leave the arena level at 0.
TEST_F(StoryOpponents, ALevelWithoutARowGivesNoOpponentsAndDrawsNothing) {
  Testing::LogCapture log;
  shared->SetCurrentArenaLevel(0);
  shared->SetchanceToDrowArchEnemy(10);
  // Known contents are planted in the chance, the codes and both queues to show that none of them
  // is touched. A level that has a row but no opponents would still move the chance, as the test
  // above shows.
  enemies->randomEnemes = {411};
  random->PushInt(0);
  random->PushValue(0);
  const Engine::JsonValue list = enemies->GetEnemyList();
  EXPECT_TRUE(list.IsArray());
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("story level 0 has no difficulty row"));
  EXPECT_EQ(random->PendingInts(), 1u);
  EXPECT_EQ(random->PendingValues(), 1u);
  EXPECT_EQ(shared->chanceToDrowArchEnemy(), 10);
  EXPECT_EQ(enemies->randomEnemes, std::vector<int32_t>{411});
}

// ---- arch enemies ----

TEST_F(StoryOpponents, ARaisedRarityMovesOneStepUpAndAGivenOneReplacesIt) {
  struct Case {
    EnumItemRarity from, given, expected;
  };
  // Basic as the given rarity means that none is given, so the item goes up one step and stops at
  // Legendary, while a Mythic stays Mythic. Epic given to a Common item skips Rare.
  const Case cases[] = {
      {EnumItemRarity::Common, EnumItemRarity::Basic, EnumItemRarity::Rare},
      {EnumItemRarity::Rare, EnumItemRarity::Basic, EnumItemRarity::Epic},
      {EnumItemRarity::Epic, EnumItemRarity::Basic, EnumItemRarity::Legendary},
      {EnumItemRarity::Legendary, EnumItemRarity::Basic, EnumItemRarity::Legendary},
      {EnumItemRarity::Mythic, EnumItemRarity::Basic, EnumItemRarity::Mythic},
      {EnumItemRarity::Common, EnumItemRarity::Epic, EnumItemRarity::Epic},
  };
  shared->SetCurrentArenaLevel(2);
  ForgetClasses();
  const Engine::JsonValue opponent = enemies->GetNextEnemy(0);
  for (const Case& c : cases) {
    Engine::JsonValue item = opponent["Items"][0];
    item.Set("Rarity", std::to_string(static_cast<int>(c.from)));
    const Engine::JsonValue changed = enemies->ChangeItemRarity(item, c.given);
    EXPECT_EQ(changed["Rarity"].AsString(), std::to_string(static_cast<int>(c.expected))) << static_cast<int>(c.from);
    EXPECT_EQ(changed["Data"], item["Data"]) << "the stats stay";
  }
}

TEST_F(StoryOpponents, AnArchEnemyIsTheOpponentReturningStronger) {
  shared->SetCurrentArenaLevel(12);
  // The two ways share little: false raises the rarities, adds to the name and keeps the power,
  // while true makes items of a higher level in the old rarities, keeps the name and takes the
  // power from the new items.
  for (bool changeItemLevel : {false, true}) {
    SCOPED_TRACE(changeItemLevel ? "new items" : "raised rarities");
    ForgetClasses();
    Engine::JsonValue opponent = enemies->GetNextEnemy(0);
    // Taken before the call, which writes to the opponent's own items and would leave nothing to
    // compare with.
    const Engine::JsonValue before = opponent;
    const Engine::JsonValue arch = enemies->PrepareArchEnemy(opponent, changeItemLevel);
    std::vector<std::string> keys;
    for (const auto& member : arch.Members()) keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Level", "Name", "Class", "Skeleton", "Skills", "Power", "Items",
                                              "IsArch", "Tier"}));
    EXPECT_EQ(arch["Level"].AsInt(), 2);
    EXPECT_EQ(arch["IsArch"].AsInt(), 1);
    for (const char* key : {"Class", "Skeleton", "Skills"}) EXPECT_EQ(arch[key], before[key]) << key;
    EXPECT_EQ(arch["Items"], opponent["Items"]) << "the opponent's items are changed in place";
    const std::string name = before["Name"].AsString();
    ASSERT_EQ(arch["Items"].Size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      const int32_t was = std::stoi(before["Items"][i]["Rarity"].AsString());
      const int32_t is = std::stoi(arch["Items"][i]["Rarity"].AsString());
      if (changeItemLevel) {
        EXPECT_EQ(is, was) << i;
        EXPECT_EQ(arch["Items"][i]["ItemLevel"].AsString(), "14") << "the level and the tier's bonus of 2";
        EXPECT_EQ(arch["Items"][i]["EnchantmentType"].AsString(), "0");
      } else {
        // Rarity goes up by one and ends at 4, so 3 and 4 both give 4.
        EXPECT_EQ(is, std::min(was + 1, 4)) << i;
      }
    }
    if (changeItemLevel) {
      EXPECT_EQ(arch["Name"].AsString(), name);
      // No index is added here, unlike in the list, so the power is the plain sum of the items.
      EXPECT_FLOAT_EQ(arch["Power"].AsFloat(), ItemsPower(arch));
    } else {
      EXPECT_GT(arch["Name"].AsString().size(), name.size() + 1);
      EXPECT_EQ(arch["Name"].AsString().rfind(name + " ", 0), 0u);
      EXPECT_EQ(arch["Power"], before["Power"]);
    }
  }
}

}  // namespace
