// Generated fighters (the record's keys, class, look, skill points,
// talisman, item rarities and offline values) and the party's best stats.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "balance/calculator/Items.h"
#include "balance/utils/Converters.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::Testing {
namespace {

using R = EnumItemRarity;

// What a caller asks for; the defaults are a bot of a random class.
struct Ask {
  // Above 1000 power and above 50 trophies every item comes out legendary, unless a rarity is
  // forced. At 300 the roll still matters.
  float power = 300;
  // At bot level 0 one of the two skills is left without points whatever was drawn for it: the
  // first for a mage, the second for a reaper.
  int32_t botLevel = 1;
  // 120 lies above both limits probed below: 49 trophies earn no better look, and 50 earn no
  // legendary item.
  int32_t trophies = 120;
  bool offline = false;
  int32_t offlineLevel = 5;
  float offlineHp = 2000;
  float offlineHits = 10;
  bool forced = false;
  float hp = 0;
  float dmg = 0;
  // Count means no wish, so the drawn class is used. A real class replaces the draw, but the draw
  // is still made and takes a scripted number.
  EnumClass heroClass = EnumClass::Count;
  bool isTry = false;
  // Make passes this one value for all four item slots. Count leaves the rarity to power, trophies
  // and a roll.
  R rarity = R::Count;
  bool talisman = true;
};

// No central state exists until a test calls MakeState. Skill points, talismans and item levels
// follow other rules once it does, so each test has to settle which side it is on.
class GeneratedFighters : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so the host, the save and the scripted
  // random source are in place when the stat tables are prepared.
  GeneratedFighters() { GMCalculator::Items::Instance()->PrepareStatsTables(); }
  // A destructor's body runs before the members are destroyed, so the run-wide state is reset
  // while the host and the save still exist.
  ~GeneratedFighters() override { Engine::RunWideState::Reset(); }

  static Engine::JsonValue Make(const Ask& a) {
    return SharedManager::CreateRandomCharacterJson(a.power, a.botLevel, a.trophies, a.offline, a.offlineLevel,
                                                    a.offlineHp, a.offlineHits, a.forced, a.hp, a.dmg, a.heroClass,
                                                    a.isTry, a.rarity, a.rarity, a.rarity, a.rarity, a.talisman);
  }
  // Adding the component is enough for SharedManager::Instance() to find it, and it then stays for
  // the rest of the test.
  static SharedManager* MakeState() {
    return Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // The keys come back in the object's own order, so comparing two lists checks the order of
  // writing as well as the names.
  static std::vector<std::string> Keys(const Engine::JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
  }
  // An element that cannot be read as an item is left out, so a malformed one shows up as a
  // shorter list.
  static std::vector<JsonEntity_Item> ItemsOf(const Engine::JsonValue& record) {
    std::vector<JsonEntity_Item> items;
    for (const Engine::JsonValue& element : record["Items"].Items())
      if (auto item = JsonEntity_Item::CreateFromJSON(element, EnumClass::Count, true)) items.push_back(*item);
    return items;
  }
  // A case may end with scripted numbers undrawn, and the next case would take them for its own
  // first draws. The bound of 1000 lies above every integer pushed by the tests that call this.
  void DropPending() {
    while (random->PendingInts()) random->Range(0, 1000);
    while (random->PendingValues()) random->Value();
  }

  // Members are built in the order of declaration and destroyed in reverse. The save core takes
  // the host by reference, so the host has to come first.
  Engine::TestHost host;
  // The story progress lives in the save.
  CloudSaveCore cloud{host};
  RemoteParametersFake remote;
  // The tests push numbers through this pointer while the generator draws from the same object
  // through scopedRandom, which therefore has to be declared after it.
  std::shared_ptr<Engine::ScriptedRandom> random = std::make_shared<Engine::ScriptedRandom>(11);
  Engine::ScopedRandomSource scopedRandom{random};
};

TEST_F(GeneratedFighters, TheRecordKeepsItsKeysInOrderWithFourItemsBySlot) {
  const std::vector<std::string> base = {"Level", "Name",  "Class",  "Skeleton", "Skills",
                                         "Power", "Items", "IsArch", "Tier"};
  // The three health keys follow Tier, and only for an offline or a forced fighter. A plain bot's
  // record ends at Tier.
  std::vector<std::string> withHealth = base;
  withHealth.insert(withHealth.end(), {"HP", "DMG", "MAX_HP"});
  const struct {
    const char* name;
    bool state, offline, forced;
    // The rows refer to the two vectors above instead of copying them, so both have to outlive the
    // table.
    const std::vector<std::string>& keys;
  } cases[] = {
      {"offline", false, true, false, withHealth},
      {"offline and forced", false, true, true, withHealth},
      {"bot", true, false, false, base},
      {"forced", true, false, true, withHealth},
  };
  for (const auto& c : cases) {
    // The order of the rows matters: the offline rows run before any central state exists, and the
    // state made for the bot row is still there for the forced one.
    if (c.state && !SharedManager::Instance()) MakeState();
    ASSERT_EQ(SharedManager::Instance() != nullptr, c.state) << c.name;
    Ask ask;
    ask.offline = c.offline;
    ask.forced = c.forced;
    const Engine::JsonValue record = Make(ask);
    EXPECT_EQ(Keys(record), c.keys) << c.name;
    // The ask holds offline level 5 and power 300, yet the record says level 1 and power 0. The
    // fallback of -1 differs from both, so a missing number fails too.
    EXPECT_EQ(record["Level"].AsInt(-1), 1) << c.name;
    EXPECT_EQ(record["Name"].AsString("x"), "") << c.name;
    EXPECT_EQ(record["Power"].AsInt(-1), 0) << c.name;
    const std::vector<JsonEntity_Item> items = ItemsOf(record);
    ASSERT_EQ(items.size(), 4u) << c.name;
    const EnumItemType slots[] = {EnumItemType::Weapon, EnumItemType::Armor, EnumItemType::Helmet,
                                  EnumItemType::AdditionalGear};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(items[i].Type, slots[i]) << c.name << " item " << i;
      // The ask leaves the class open, so the items are checked against the class that the record
      // itself reports.
      EXPECT_EQ(static_cast<int32_t>(items[i].ItemClass), record["Class"].AsInt(-1)) << c.name << " item " << i;
    }
  }
}

// Draw 2 is the reaper, 3 the assassin and 4 the archer. A coin of 0.5 or less draws again, so 2
// then 3 at 0.3 ends as an assassin, while 0.51 keeps the reaper.
TEST_F(GeneratedFighters, ADrawnReaperIsDrawnAgainOnACoinOutsideOfflineMode) {
  const struct {
    const char* name;
    std::vector<int32_t> classDraws;
    float coin;
    bool offline;
    EnumClass forced;
    EnumClass expected;
  } cases[] = {
      // The second number stays a fair skill-point draw when it is not
      // taken for the class.
      {"reaper, coin 0.3: drawn again", {2, 3}, 0.3f, false, EnumClass::Count, EnumClass::Assassin},
      {"reaper, coin 0.5: drawn again", {2, 2}, 0.5f, false, EnumClass::Count, EnumClass::Reaper},
      {"reaper, coin 0.51: kept", {2, 3}, 0.51f, false, EnumClass::Count, EnumClass::Reaper},
      {"reaper offline: no coin", {2, 3}, 0.3f, true, EnumClass::Count, EnumClass::Reaper},
      {"archer: no coin", {4, 3}, 0.3f, false, EnumClass::Count, EnumClass::Archer},
      {"forced class wins", {2, 3}, 0.3f, false, EnumClass::Shinobi, EnumClass::Shinobi},
  };
  for (const auto& c : cases) {
    for (int32_t draw : c.classDraws) random->PushInt(draw);
    random->PushValue(c.coin);
    Ask ask;
    // Bot level 0 earns no better look, so no tier draw comes between the class draws and the
    // skill points.
    ask.botLevel = 0;
    ask.offline = c.offline;
    ask.heroClass = c.forced;
    const Engine::JsonValue record = Make(ask);
    EXPECT_EQ(record["Class"].AsInt(-1), static_cast<int32_t>(c.expected)) << c.name;
    DropPending();
  }
}

TEST_F(GeneratedFighters, LookAndSkillPointsFollowBotLevelTrophiesAndTrial) {
  // Without the central state: the class draw, then a better look's tier
  // when one is earned, then both skills' points.
  const struct {
    const char* name;
    EnumClass heroClass;
    int32_t botLevel, trophies;
    bool isTry;
    // A high roll earns the better look: 0.5 does at bot level 1 with 120 trophies, 0.2 does not.
    // At 0.9 it is still refused to bot level 0, 49 trophies, a trial or a paladin.
    float lookRoll;
    std::vector<int32_t> ints;
    int32_t tier;
    const char* first;
    int32_t firstPoints;
    const char* second;
    int32_t secondPoints;
  } cases[] = {
      {"bot level 0 mage", EnumClass::Mage, 0, 120, false, 0.9f, {0, 3, 2}, 0, "Nova", 0, "Heal", 2},
      {"bot level 0 reaper", EnumClass::Reaper, 0, 120, false, 0.9f, {0, 3, 2}, 0, "BoneSpike", 3, "LifeDrain", 0},
      {"bot level 1 mage", EnumClass::Mage, 1, 120, false, 0.2f, {0, 3, 2}, 0, "Nova", 3, "Heal", 2},
      {"better look", EnumClass::Archer, 1, 120, false, 0.5f, {0, 4, 2, 1}, 4, "SuperShot", 2, "JumpBack", 1},
      {"49 trophies", EnumClass::Archer, 1, 49, false, 0.9f, {0, 2, 1}, 0, "SuperShot", 2, "JumpBack", 1},
      {"trial", EnumClass::Archer, 1, 120, true, 0.9f, {0, 2, 1}, 0, "SuperShot", 2, "JumpBack", 1},
      {"paladin keeps tier 0", EnumClass::Paladin, 1, 120, false, 0.9f, {0, 2, 1}, 0, "HammerThrow", 2,
       "Thunderstorm", 1},
  };
  for (const auto& c : cases) {
    // The class draw is made even though the class is forced, so each list opens with a number for
    // it. In the better look row {0, 4, 2, 1} is class 0, tier 4, then 2 and 1 points.
    for (int32_t value : c.ints) random->PushInt(value);
    random->PushValue(c.lookRoll);
    Ask ask;
    ask.offline = true;
    ask.heroClass = c.heroClass;
    ask.botLevel = c.botLevel;
    ask.trophies = c.trophies;
    ask.isTry = c.isTry;
    // Without a talisman the skills object holds just the class's two skills, which the exact key
    // comparison below relies on.
    ask.talisman = false;
    const Engine::JsonValue record = Make(ask);
    const int32_t classValue = static_cast<int32_t>(c.heroClass);
    // The record stores a skeleton ID, so the expected tier goes through the same converter
    // instead of a fixed number.
    EXPECT_EQ(record["Skeleton"].AsInt(-1), Converters::SkeletonIDByTierAndClass(c.tier, classValue)) << c.name;
    const Engine::JsonValue& skills = record["Skills"];
    EXPECT_EQ(Keys(skills), (std::vector<std::string>{c.first, c.second})) << c.name;
    EXPECT_EQ(skills[c.first].AsInt(-1), c.firstPoints) << c.name;
    EXPECT_EQ(skills[c.second].AsInt(-1), c.secondPoints) << c.name;
    DropPending();
  }
}

TEST_F(GeneratedFighters, WithTheCentralStateStoryProgressGivesThePointsAndTheTalisman) {
  MakeState();
  // The class draw, the skills' points below story level 10, the talisman.
  const struct {
    // Story level 9 draws both skills' points, so {0, 2, 0} is the class, 2 points and 0 points.
    // From level 10 both get 3 without a draw, and at level 20 the second number picks the
    // talisman.
    const char* name;
    int32_t story, trophies;
    std::vector<int32_t> ints;
    int32_t firstPoints, secondPoints;
    const char* talisman;  // none: nullptr
  } cases[] = {
      {"level 9 may leave the second at 0", 9, 120, {0, 2, 0}, 2, 0, nullptr},
      {"level 10 maxes both", 10, 120, {0}, 3, 3, nullptr},
      {"level 20 heal becomes fury", 20, 120, {0, 6}, 3, 3, "A_Fury"},
      {"level 20 ice", 20, 120, {0, 0}, 3, 3, "A_GlacialCube"},
      {"no trophies, no talisman", 20, 0, {0}, 3, 3, nullptr},
  };
  for (const auto& c : cases) {
    // The story level is written to the save for each row, because with the central state the
    // generator goes by it; the bot level stays at 1 throughout.
    StoryManager::SetLastPassedLevelMain(c.story);
    for (int32_t value : c.ints) random->PushInt(value);
    random->PushValue(0.1f);  // no better look
    Ask ask;
    ask.heroClass = EnumClass::WeaponShield;
    ask.trophies = c.trophies;
    const Engine::JsonValue skills = Make(ask)["Skills"];
    EXPECT_EQ(skills["Charge"].AsInt(-1), c.firstPoints) << c.name;
    EXPECT_EQ(skills["PowerField"].AsInt(-1), c.secondPoints) << c.name;
    // The size is checked as well as the name, so a talisman added where none is expected fails
    // even when its key is unknown here.
    EXPECT_EQ(skills.Size(), c.talisman ? 3u : 2u) << c.name;
    if (c.talisman) {
      EXPECT_EQ(skills[c.talisman].AsInt(-1), 1) << c.name;
    }
    // Draw 6 gives A_Heal to an offline fighter, but with the central state the same draw has to
    // end as A_Fury.
    EXPECT_FALSE(skills.Has("A_Heal")) << c.name;
    DropPending();
  }
}

TEST_F(GeneratedFighters, ABotsBetterLookKeepsPaceWithTheStory) {
  MakeState();
  // The roll against max(25, min(40, last digit x 10)), then, above it, a
  // tier below the reached one + 2; at or below it the reached one + 1.
  const struct {
    const char* name;
    EnumClass heroClass;
    // At level 15 the last digit gives 50, cut to 40, so 40 passes and 41 does not. Level 3 gives
    // 30. Level 60 gives 0, raised to 25, and its next tier is held at 6.
    int32_t story;
    std::vector<int32_t> ints;
    int32_t tier;
  } cases[] = {
      {"level 15, roll 41: drawn tier", EnumClass::Archer, 15, {41, 0}, 0},
      {"level 15, roll 40: next tier", EnumClass::Archer, 15, {40}, 2},
      {"level 3, roll 30: next tier", EnumClass::Mage, 3, {30}, 1},
      {"level 3, roll 31: drawn tier", EnumClass::Mage, 3, {31, 1}, 1},
      {"level 60: tiers stop at 6", EnumClass::Reaper, 60, {0}, 6},
      {"paladin: human only", EnumClass::Paladin, 60, {}, 0},
  };
  for (const auto& c : cases) {
    StoryManager::SetLastPassedLevelMain(c.story);
    for (int32_t value : c.ints) random->PushInt(value);
    const int32_t classValue = static_cast<int32_t>(c.heroClass);
    EXPECT_EQ(SharedManager::GetQuickMatchSkeletonID(classValue),
              Converters::SkeletonIDByTierAndClass(c.tier, classValue))
        << c.name;
    // Nothing may be left over: the next tier takes one number, a drawn tier two, and a paladin
    // none. A leftover means that a different branch ran.
    EXPECT_EQ(random->PendingInts(), 0u) << c.name;
    DropPending();
  }
}

TEST_F(GeneratedFighters, OfflineFightersDrawAnyTalismanButTrialsNone) {
  const struct {
    const char* name;
    bool isTry;
    const char* talisman;
  } cases[] = {{"offline keeps heal", false, "A_Heal"}, {"trial", true, nullptr}};
  for (const auto& c : cases) {
    // In order these are the class, one point for each skill, and talisman 6. The trial has no use
    // for the last one.
    random->PushInts({0, 1, 1, 6});
    random->PushValue(0.1f);
    Ask ask;
    ask.offline = true;
    ask.isTry = c.isTry;
    ask.heroClass = EnumClass::WeaponShield;
    const Engine::JsonValue skills = Make(ask)["Skills"];
    EXPECT_EQ(skills.Size(), c.talisman ? 3u : 2u) << c.name;
    if (c.talisman) {
      EXPECT_EQ(skills[c.talisman].AsInt(-1), 1) << c.name;
    }
    DropPending();
  }
}

TEST_F(GeneratedFighters, TheItemRarityFollowsPowerAndTrophies) {
  const struct {
    // At power 100 with 51 trophies, 19 is still legendary, 29 epic, 30 to 39 rare and 40 common.
    // With 50 trophies even power 5000 gives epic at best, up to a roll of 4.
    float power;
    int32_t trophies, roll;
    // A forced rarity other than Count wins over the roll: Mythic stays Mythic on a roll of 0.
    R forced, expected;
  } cases[] = {
      {1000, 51, 89, R::Count, R::Legendary},   {1000, 51, 90, R::Count, R::Epic},
      {1000.5f, 51, 99, R::Count, R::Legendary}, {500, 51, 74, R::Count, R::Legendary},
      {500, 51, 75, R::Count, R::Epic},          {200, 51, 49, R::Count, R::Legendary},
      {200, 51, 50, R::Count, R::Epic},          {100, 51, 19, R::Count, R::Legendary},
      {100, 51, 29, R::Count, R::Epic},          {100, 51, 30, R::Count, R::Rare},
      {100, 51, 39, R::Count, R::Rare},          {100, 51, 40, R::Count, R::Common},
      {5000, 50, 0, R::Count, R::Epic},          {5000, 50, 4, R::Count, R::Epic},
      {5000, 50, 5, R::Count, R::Rare},          {5000, 50, 14, R::Count, R::Rare},
      {5000, 50, 15, R::Count, R::Common},       {5000, 51, 0, R::Mythic, R::Mythic},
  };
  for (const auto& c : cases) {
    random->PushInt(c.roll);
    const ItemStats stats =
        SharedManager::GetItemStats(c.power, EnumItemType::Armor, EnumClass::Archer, c.trophies, 3, c.forced);
    EXPECT_EQ(stats.RARITY, c.expected) << c.power << " " << c.trophies << " " << c.roll;
    EXPECT_EQ(stats.TYPE, EnumItemType::Armor);
    EXPECT_EQ(stats.LEVEL, 3) << "without the central state the offline level counts";
  }
}

TEST_F(GeneratedFighters, WithTheCentralStateItemsTakeTheRewardsLevelAtLeastOne) {
  MakeState();
  // The offline level of 3 passed below has no say here: reward level 0 is raised to 1, not to 3,
  // and 37 is taken as it is.
  for (const auto& [rewards, expected] : {std::pair{0, 1}, std::pair{37, 37}}) {
    SetRewardLevel(rewards);
    const ItemStats stats =
        SharedManager::GetItemStats(300, EnumItemType::Weapon, EnumClass::Mage, 120, 3, R::Rare);
    EXPECT_EQ(stats.LEVEL, expected) << rewards;
  }
}

TEST_F(GeneratedFighters, TrophiesDecideWhetherAWholeRecordIsLegendary) {
  const struct {
    float power;
    int32_t trophies;
    bool allLegendary;
  } cases[] = {{1000.5f, 51, true}, {1000.5f, 50, false}};
  for (const auto& c : cases) {
    // The rarity rolls are not scripted here, so several runs are made to show that the outcome
    // does not hang on one lucky draw.
    for (int run = 0; run < 5; ++run) {
      Ask ask;
      ask.power = c.power;
      ask.trophies = c.trophies;
      ask.offline = true;
      // Comparing against the flag is strict both ways: with 50 trophies not even one item of the
      // record may be legendary.
      for (const JsonEntity_Item& item : ItemsOf(Make(ask)))
        EXPECT_EQ(item.Rarity == R::Legendary, c.allLegendary) << c.trophies << " run " << run;
    }
  }
}

TEST_F(GeneratedFighters, OfflineHitsSpreadTheHPAndForcedValuesWin) {
  const struct {
    const char* name;
    // Damage is the HP divided by the hits, 2000 / 18 = 111.11. With zero or fewer hits it is the
    // whole HP, which also avoids dividing by zero.
    float hp, hits;
    bool forced;
    float forcedHp, forcedDmg;
    float expectedHp, expectedDmg;
    // The line is logged before forced values replace the results: the last row logs dmg = 200,
    // from 2000 / 10, while the record carries 40.
    const char* logLine;
  } cases[] = {
      {"18 hits", 2000, 18, false, 0, 0, 2000, 111.11f, "hp = 2000 hits = 18 dmg = 111.1111"},
      {"no hits: one blow", 2000, 0, false, 0, 0, 2000, 2000, "hp = 2000 hits = 0 dmg = 2000"},
      {"negative hits: one blow", 2000, -3, false, 0, 0, 2000, 2000, "hp = 2000 hits = -3 dmg = 2000"},
      {"forced values replace", 2000, 10, true, 500, 40, 500, 40, "hp = 2000 hits = 10 dmg = 200"},
  };
  for (const auto& c : cases) {
    // A new capture for each row keeps a line logged by an earlier row from satisfying this one.
    LogCapture log;
    Ask ask;
    ask.offline = true;
    ask.offlineHp = c.hp;
    ask.offlineHits = c.hits;
    ask.forced = c.forced;
    ask.hp = c.forcedHp;
    ask.dmg = c.forcedDmg;
    const Engine::JsonValue record = Make(ask);
    EXPECT_FLOAT_EQ(record["HP"].AsFloat(-1), c.expectedHp) << c.name;
    EXPECT_FLOAT_EQ(record["MAX_HP"].AsFloat(-1), c.expectedHp) << c.name;
    // The expected damage is written with two decimals, so it needs a tolerance where the HP does
    // not.
    EXPECT_NEAR(record["DMG"].AsFloat(-1), c.expectedDmg, 0.01f) << c.name;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.name;
  }
}

TEST_F(GeneratedFighters, ThePartyMaximaTakeTheBestHubModelAndNeverGoBelowZero) {
  SharedManager* shared = MakeState();
  std::array<TestSupport::FakeMenuHero*, 3> party{};
  for (size_t i = 0; i < 3; ++i) {
    party[i] = TestSupport::FakeMenuHero::Make(EnumClass::Archer);
    shared->PlayerUI[i] = MenuHeroView(party[i]);
  }
  using Stat = float TestSupport::StubMenuHero::*;
  using Query = float (SharedManager::*)() const;
  // Each row pairs a field of the menu hero with the query that should return its maximum, so one
  // loop can check every stat the same way.
  const struct {
    const char* name;
    Stat stat;
    Query query;
  } stats[] = {
      {"damage", &TestSupport::StubMenuHero::averageDamage, &SharedManager::GetHighestTeamDamage},
      {"hp", &TestSupport::StubMenuHero::maxHP, &SharedManager::GetHighestTeamHP},
      {"attack speed", &TestSupport::StubMenuHero::attackSpeedBonus, &SharedManager::GetHighestTeamAttackSpeed},
      {"movement speed", &TestSupport::StubMenuHero::movementSpeedBonus,
       &SharedManager::GetHighestTeamMovementSpeed},
      {"life steal", &TestSupport::StubMenuHero::lifeSteal, &SharedManager::GetHighestTeamLifeSteal},
      {"regeneration", &TestSupport::StubMenuHero::hpRegenPercent, &SharedManager::GetHighestTeamHPRegen},
      {"cooldown", &TestSupport::StubMenuHero::cooldownReduction, &SharedManager::GetHighestTeamCDReduction},
      {"stun", &TestSupport::StubMenuHero::stunChance, &SharedManager::GetHighestTeamStunChance},
  };
  const struct {
    const char* name;
    std::array<float, 3> values;
    // The floor is zero: values of -5, 0 and -1 give 0, and a party with nothing positive never
    // reports a negative best.
    float expected;
  } parties[] = {
      {"120 150 90", {120, 150, 90}, 150},
      {"0.3 0.5 0.2", {0.3f, 0.5f, 0.2f}, 0.5f},
      {"all 0 or below", {-5, 0, -1}, 0},
  };
  for (const auto& s : stats) {
    for (const auto& p : parties) {
      // In both positive parties the best value sits in the middle slot, so a query that read only
      // the first or the last model would fail.
      for (size_t i = 0; i < 3; ++i) party[i]->*s.stat = p.values[i];
      EXPECT_FLOAT_EQ((shared->*s.query)(), p.expected) << s.name << " " << p.name;
    }
    // The stat goes back to zero before the next one is tried. Otherwise a query wired to the
    // wrong field could still find a matching value.
    for (size_t i = 0; i < 3; ++i) party[i]->*s.stat = 0;
  }

  // The best value is put behind the slot that is about to be emptied, so a search that stopped at
  // the gap would return 70 instead of 90.
  party[0]->averageDamage = 70;
  party[2]->averageDamage = 90;
  shared->PlayerUI[1] = MenuHeroView();
  EXPECT_FLOAT_EQ(shared->GetHighestTeamDamage(), 90) << "an empty middle slot is passed over";
  // The third model still holds 90, yet the answer is 0, because the first slot decides whether
  // there is a party at all.
  shared->PlayerUI[0] = MenuHeroView();
  EXPECT_FLOAT_EQ(shared->GetHighestTeamDamage(), 0) << "no party without its first model";
}

}  // namespace
}  // namespace Quenthal::Testing
