/*
 * Checks the Items calculator: the per-level statistic tables, player and enemy statistics, item
 * part quantities, extra effects, unlock levels and mythic recipes. Tests change the statistics
 * rows or the remote parameters and then read the result through the getters. Table values follow
 * a row change only after PrepareStatsTables, while most remote values count from the next call.
 * Quantities also depend on state kept outside Items, such as available heroes, VIP bonuses and
 * the best league, so the fixtures put the roster and the league back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/testing/TestHost.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/json/Json.h"
#include "balance/calculator/LeagueConfig.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using GMCalculator::Items;
using R = EnumItemRarity;
using T = EnumItemType;
using S = EnumItemStat;

// The best league as stored: the setter only ever raises it.
void StoreBestLeague(int32_t league) { VARNSaveLoadManager::Instance().SetIntFromCore("bestLeague", league); }

// The constructor body runs after items is set, so every test starts with prepared tables. Roster
// states and the best league are held by managers outside the fixture, which is why the destructor
// restores them; otherwise a test that changes them would alter the quantities of the next one.
class ItemsTest : public ::testing::Test {
 protected:
  ItemsTest() { items->PrepareStatsTables(); }
  ~ItemsTest() override {
    Testing::SetRosterStates();
    StoreBestLeague(0);
  }

  // The statistic an operation answers, by slot.
  float Statistic(T slot, R rarity, int level, bool isEnemy) const {
    // Every slot other than the first three, T::Count included, falls to the additional gear
    // getter.
    switch (slot) {
      case T::Weapon: return items->GetItemDmg(rarity, level, isEnemy);
      case T::Armor: return items->GetItemArmorHealth(rarity, level, isEnemy);
      case T::Helmet: return items->GetItemHelmetHealth(rarity, level, isEnemy);
      default: return items->GetItemAdditionalGearHealth(rarity, level, isEnemy);
    }
  }

  // The first `count` classes become available heroes.
  static void SetAvailableHeroes(int count) {
    // The reset comes first so that calls don't add up: asking for five heroes and then for one
    // leaves one, not five.
    Testing::SetRosterStates();
    for (int c = 0; c < count; ++c) CharactersManager::GetCharacterInfo(static_cast<EnumClass>(c)).state = 1;
  }

  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  Items* items = Items::Instance();
};

// ---- Tables ----

TEST_F(ItemsTest, TablesReadZeroUntilPreparedThenGrowFromTheShippedRows) {
  // The fixture has already prepared its own instance, so that one must be gone before Instance()
  // can hand out a component with untouched tables. They have their full size from the start and
  // hold zeros, so reading too early gives 0 instead of running out of range.
  Engine::Object::Destroy(items->GetGameObject());
  host.Step();
  Items* fresh = Items::Instance();
  EXPECT_EQ(fresh->commonStatWeapon.size(), 150u);
  EXPECT_EQ(fresh->rareStatHelmet.size(), 70u);
  EXPECT_EQ(fresh->mythicStatAdditionalGear.size(), 50u);
  EXPECT_EQ(fresh->GetItemDmg(R::Common, 3, false), 0.0f);

  fresh->PrepareStatsTables();
  const std::vector<int32_t> commonWeapon(fresh->commonStatWeapon.begin(), fresh->commonStatWeapon.begin() + 6);
  const std::vector<int32_t> rareWeapon(fresh->rareStatWeapon.begin(), fresh->rareStatWeapon.begin() + 6);
  const std::vector<int32_t> legendaryWeapon(fresh->legendaryStatWeapon.begin(),
                                             fresh->legendaryStatWeapon.begin() + 6);
  // The steps widen with the level because growth is a share of the value reached so far. The
  // Legendary row shows it best: it rises by 41, 46, 52, 59 and 67.
  EXPECT_EQ(commonWeapon, (std::vector<int32_t>{50, 53, 56, 59, 62, 65}));
  EXPECT_EQ(rareWeapon, (std::vector<int32_t>{75, 80, 85, 90, 95, 101}));
  EXPECT_EQ(legendaryWeapon, (std::vector<int32_t>{300, 341, 387, 439, 498, 565}));
  // The last index of the 150-level Common table; the cases past the table below all build on this
  // 73463.
  EXPECT_EQ(fresh->commonStatWeapon[149], 73463);
  EXPECT_EQ(fresh->epicStatArmor[39], 6307);
  // Each slot grows from its own rows.
  EXPECT_EQ(fresh->commonStatHelmet[0], 150);
  EXPECT_EQ(fresh->mythicStatArmor[0], 1200);
}

// The rows are input and the tables are derived from them, so a row edit stays invisible until
// PrepareStatsTables rebuilds the tables.
TEST_F(ItemsTest, RowsWrittenInPlaceCountFromTheNextPreparation) {
  items->statisticsArmor[R::Rare].baseStatistic = 1000;
  items->statisticsArmor[R::Rare].increasePerLevel = 0.5f;
  items->statisticsArmor[R::Rare].maxIncreasePerLevel = 100;
  EXPECT_EQ(items->rareStatArmor[1], 239);  // the shipped row until prepared again
  items->PrepareStatsTables();
  EXPECT_EQ(items->rareStatArmor[0], 1000);
  EXPECT_EQ(items->rareStatArmor[1], 1100);  // 500 growth held at the cap
  EXPECT_EQ(items->rareStatHelmet[0], 225);  // other slots keep their rows
}

TEST_F(ItemsTest, TableGrowthSaturatesAtTheIntRange) {
  ValuesItemStatistics& row = items->statisticsWeapon[R::Common];
  // Doubling 2,000,000,000 would pass INT_MAX at the first step. The growth cap is set to INT_MAX
  // so that it can't hide the overflow, and the table must stay at the limit up to its end instead
  // of wrapping to negative numbers.
  row.baseStatistic = 2'000'000'000;
  row.increasePerLevel = 1.0f;
  row.maxIncreasePerLevel = INT_MAX;
  items->PrepareStatsTables();
  EXPECT_EQ(items->commonStatWeapon[1], INT_MAX);
  EXPECT_EQ(items->commonStatWeapon[149], INT_MAX);
}

// ---- Player statistics ----

TEST_F(ItemsTest, PlayerStatisticsFromTheTableAndPastTheClamp) {
  // Levels below the clamp read the table. From the clamp on, the last table value grows by 5
  // percent of itself per level, counted from one at the clamp itself. Legendary and Mythic values
  // under 10000 go to a multiple of 5. Basic and Heroic have no rows and answer a flat 50.
  const std::tuple<T, R, int, float> cases[] = {
      {T::Weapon, R::Common, 0, 50},
      {T::Weapon, R::Common, 29, 210},
      {T::Weapon, R::Common, 30, 220.5f},       // clamp 30: 210 * 1.05, unrounded
      {T::Weapon, R::Common, 31, 231},          // 210 * 0.05 * 2 + 210
      {T::Weapon, R::Epic, 40, 2105},           // Epic weapons start growing one level later
      {T::Armor, R::Epic, 40, 6622.35f},        // 6307 * 1.05
      {T::Helmet, R::Epic, 40, 6622.35f},
      {T::Weapon, R::Legendary, 3, 440},        // 439 to a multiple of 5
      {T::Weapon, R::Mythic, 17, 9995},         // 9994 to a multiple of 5
      {T::Weapon, R::Mythic, 18, 11993},        // 10000 and more stays
      {T::Weapon, R::Basic, 10, 50},
      {T::Armor, R::Heroic, 10, 50},
      {T::Weapon, R::Common, -5, 50},           // a negative level reads level 0
  };
  for (auto [slot, rarity, level, expected] : cases)
    EXPECT_FLOAT_EQ(Statistic(slot, rarity, level, false), expected)
        << static_cast<int>(slot) << " " << static_cast<int>(rarity) << " " << level;
}

TEST_F(ItemsTest, PlayerClampIsRemoteAndNeverBelowOneOrPastTheTable) {
  // The clamp is read at each call, so no new preparation is needed here. A value of 0 acts as 1,
  // which leaves only level 0 to the table: level 1 is 50 * 1.05 = 52.5.
  remote.remote["_GAME_CLAMP_STATS_COMMON"] = "0";
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 0, false), 50.0f);  // a clamp of 1
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 1, false), 52.5f);
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 5, false), 62.5f);  // 50 * 0.05 * 5 + 50
  // A clamp longer than the table is held at its 150 levels, so level 149 still reads the last
  // entry and level 150 is the first to grow past it.
  remote.remote["_GAME_CLAMP_STATS_COMMON"] = "1000";
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 149, false), 73463.0f);
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 150, false), 73463.0f * 1.05f);
}

TEST_F(ItemsTest, EachRarityReadsItsOwnClampKey) {
  const std::pair<R, const char*> keys[] = {
      {R::Common, "_GAME_CLAMP_STATS_COMMON"}, {R::Rare, "_GAME_CLAMP_STATS_RARE"},
      {R::Epic, "_GAME_CLAMP_STATS_EPIC"},     {R::Legendary, "_GAME_CLAMP_STATS_LEGENDARY"},
      {R::Mythic, "_GAME_CLAMP_STATS_MYTHIC"},
  };
  for (auto [rarity, key] : keys) {
    const float unclamped = items->GetItemArmorHealth(rarity, 1, false);
    // With a clamp of 1, level 1 is the first level past the table, so the result must be the base
    // value times 1.05. Comparing with the value read beforehand proves that this key caused the
    // change.
    remote.remote[key] = "1";
    const float base = static_cast<float>(items->statisticsArmor[rarity].baseStatistic);
    EXPECT_FLOAT_EQ(items->GetItemArmorHealth(rarity, 1, false), base * 1.05f) << key;
    EXPECT_NE(items->GetItemArmorHealth(rarity, 1, false), unclamped) << key;
    // Erased so that the next rarity is tested with its own key alone.
    remote.remote.erase(key);
  }
}

// ---- Enemy statistics ----

TEST_F(ItemsTest, EnemyStatisticsGrowFromTheCommonTable) {
  // Past the table an enemy's effective level e is the level plus the rarity's transition, and the
  // last Common value grows by 5 percent of itself for each of e + 1 - 150 steps. Rare at 150 has
  // e = 155, so 6 steps: 73463 * 1.3 = 95501.9. Common at 600 has 451 steps, which are multiplied
  // by 1.075 because e lies 100 above the power threshold.
  const std::tuple<T, R, int, float> cases[] = {
      {T::Weapon, R::Common, 150, 77136.15f},   // 73463 * 1.05, DMG factor 1
      {T::Weapon, R::Mythic, 10, 83},           // inside the table the rarity is ignored
      {T::Weapon, R::Rare, 150, 95501.898f},    // transition 5: e = 155
      {T::Weapon, R::Common, 600, 1854298.1f},  // past the power threshold of 500
      {T::Weapon, R::Common, 900, 3345799.2f},  // hardcore: e = 899 + 60 + 60 + 0
      {T::Weapon, R::Common, -3, 50},           // level 0, with the first level's factor
      {T::Armor, R::Common, 0, 150 * 0.65f},    // health takes the HP factor
  };
  Testing::LogCapture log;
  for (auto [slot, rarity, level, expected] : cases)
    EXPECT_FLOAT_EQ(Statistic(slot, rarity, level, true), expected) << static_cast<int>(rarity) << " " << level;
  // These rarities all have rows, so none of the lookups may log an error.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ItemsTest, EnemyTransitionComesFromTheOperationsSourceRows) {
  // Give every slot a different transition: each operation must read its own
  // source row, normal and hardcore.
  items->statisticsWeapon[R::Rare].enemyLevelTransition = 1;
  // The source row is not always the slot's own. In the normal range helmet health uses the armor
  // row's 2. In hardcore, damage and armor health use the additional gear row's 4, and helmet
  // health again uses 2. Changing a slot's transition can therefore move the statistics of another
  // slot.
  items->statisticsArmor[R::Rare].enemyLevelTransition = 2;
  items->statisticsHelmet[R::Rare].enemyLevelTransition = 3;
  items->statisticsAdditionalGear[R::Rare].enemyLevelTransition = 4;
  remote.remote["_GAME_HARDCORE_MODE_FROM_LEVEL"] = "201";  // hardcore above 200
  // Zero for the two hardcore power values and the base transition, and 1 for the level threshold,
  // leave the row's transition as the only unknown in the expected values.
  remote.remote["_GAME_ENEMIES_POWER_HARDCORE_DMG"] = "0";
  remote.remote["_GAME_ENEMIES_POWER_HARDCORE_HP"] = "0";
  remote.remote["_GAME_HARDCORE_BASE_LEVEL_TRANSITION"] = "0";
  remote.remote["_GAME_HARDCORE_MODE_LEVEL_THRESHOLD"] = "1";
  const float weaponLast = static_cast<float>(items->commonStatWeapon.back());
  // The last helmet value serves as the base for all three health slots, and health is then
  // multiplied by 0.65.
  const float helmetLast = static_cast<float>(items->commonStatHelmet.back());
  // Normal range, level 150: last * 0.05 * (transition + 1) + last.
  auto normal = [](float last, int transition) { return last * 0.05f * static_cast<float>(transition + 1) + last; };
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Rare, 150, true), normal(weaponLast, 1));
  EXPECT_FLOAT_EQ(items->GetItemArmorHealth(R::Rare, 150, true), normal(helmetLast, 2) * 0.65f);
  EXPECT_FLOAT_EQ(items->GetItemHelmetHealth(R::Rare, 150, true), normal(helmetLast, 2) * 0.65f);
  EXPECT_FLOAT_EQ(items->GetItemAdditionalGearHealth(R::Rare, 150, true), normal(helmetLast, 4) * 0.65f);
  // Hardcore, level 210: e = 200 + 10 + t, so e + 1 - 150 = 61 + t.
  auto hardcore = [](float last, int transition) { return last * 0.05f * static_cast<float>(61 + transition) + last; };
  // With a transition of 4, e is 200 + 10 + 4 = 214, which makes 214 + 1 - 150 = 65 steps.
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Rare, 210, true), hardcore(weaponLast, 4));
  EXPECT_FLOAT_EQ(items->GetItemArmorHealth(R::Rare, 210, true), hardcore(helmetLast, 4) * 0.65f);
  EXPECT_FLOAT_EQ(items->GetItemHelmetHealth(R::Rare, 210, true), hardcore(helmetLast, 2) * 0.65f);
}

TEST_F(ItemsTest, EnemyAccelerationStartsAtTheRemoteThreshold) {
  remote.remote["_GAME_ENEMIES_POWER_MODIFICATION_LEVEL_THRESHOLD"] = "149";
  // A comma is accepted as the decimal separator, so this reads as 0.5. Level 150 lies one above
  // the threshold of 149, which gives the factor 1 + 0.5 * 1.
  remote.remote["_GAME_ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD"] = "0,5";
  // e = 150: 73463 * 0.05 * ((1 + 0.5 * 1) * 1) + 73463
  EXPECT_FLOAT_EQ(items->GetItemDmg(R::Common, 150, true), 73463 * 0.05f * 1.5f + 73463);
}

TEST_F(ItemsTest, EnemyRarityWithoutARowIsLoggedAndZero) {
  Testing::LogCapture log;
  // Level 200 lies past the table, where the rarity's transition is needed. Inside the table the
  // rarity isn't looked up, so a low level would not show this.
  EXPECT_EQ(items->GetItemDmg(R::Basic, 200, true), 0.0f);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ItemsTest, DamageForCompare) {
  EXPECT_FLOAT_EQ(items->GetItemDmgForCompare(false, 29), 210);
  // The growth is rounded before it is added, so the result is the whole number 77136, where
  // GetItemDmg gives 77136.15 for an enemy at the same level.
  EXPECT_FLOAT_EQ(items->GetItemDmgForCompare(true, 150), 73463 + 3673);  // R(3673.16)
  // Past the threshold only the changed form accelerates.
  EXPECT_FLOAT_EQ(items->GetItemDmgForCompare(false, 600), 73463 + 1656591);  // R(3673.15 * 451 + 0.01)
  EXPECT_FLOAT_EQ(items->GetItemDmgForCompare(true, 600), 73463 + 1780835);   // times 1.075
}

// ---- Item parts ----

TEST_F(ItemsTest, QuantityOfTheShippedRows) {
  // The last argument set to true takes the row's largest base quantity, and false draws one from
  // its range. The product gets 0.01 added and is rounded up, so 20.01 becomes 21 and a whole 10
  // becomes 11.
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), 21);  // 10 * 2 + 0.01
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 0, true), 11);   // a whole product still rises by one
  EXPECT_EQ(items->GetItemQuantity(T::Count, R::Rare, 0, true), 2);     // no slot: one part
  EXPECT_EQ(items->GetItemQuantity(T::Armor, R::Mythic, 0, true), 2);

  auto random = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scoped(random);
  random->PushValues({0.0f, 0.5f, 1.0f});  // parts 6, 8 and 10, both ends included
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 0, false), 7);
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 0, false), 9);
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 0, false), 11);
}

TEST_F(ItemsTest, QuantityLevelIsCompressedAboveTheChestRewardLevel) {
  // One part and a growth of 1 per level: the quantity is the level plus 2.
  items->statisticsWeapon[R::Common].baseQuantityMax = 1;
  items->statisticsWeapon[R::Common].quantityModifierPerLevel = 1;
  // Levels up to 38 count in full, and above that only every fourth level counts, rounded down: 60
  // gives 38 + 22 / 4 = 43 and 899 gives 38 + 861 / 4 = 253. At 900 the hardcore modifier adds 15
  // on top of 253. A negative level counts as 0.
  const std::pair<int, int64_t> cases[] = {{38, 38}, {39, 38}, {42, 39}, {60, 43}, {899, 253}, {900, 268}, {-4, 0}};
  for (auto [level, compressed] : cases)
    EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Common, level, true), compressed + 2) << level;
  remote.remote["_GAME_HARDCORE_ITEMS_QUANTITY_MODIFIER_PER_LEVEL"] = "0";
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Common, 900, true), 253 + 2);
  // Full counting ends two levels below the remote value: with 50, level 48 still counts as itself
  // and 52 becomes 48 + 4 / 4 = 49.
  remote.remote["_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEM"] = "50";
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Common, 48, true), 48 + 2);
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Common, 52, true), 49 + 2);
  // A divider of 0 must not be divided by; levels above the limit then add nothing, and 60 stays
  // at 48.
  remote.remote["_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEMS_DIVIDER"] = "0";
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Common, 60, true), 48 + 2);
}

TEST_F(ItemsTest, QuantityOnlyGrowsByTheWeaponRowsModifier) {
  // Growth for every slot comes from the weapon row. If the armor row's 5 were read, the result
  // would be 10 * 51 + 0.01, rounded up to 511.
  items->statisticsArmor[R::Rare].quantityModifierPerLevel = 5;  // not read
  EXPECT_EQ(items->GetItemQuantity(T::Armor, R::Rare, 10, true), 21);
}

TEST_F(ItemsTest, QuantityBonusesMultiply) {
  // Hero, VIP and league bonuses are separate factors, and rounding up happens once, after the
  // last of them. The 0.01 is already part of the 20.01 they multiply.
  SetAvailableHeroes(5);                                           // +20 %
  VipManager::Instance()->bonuses[BonusType::AdditionalItemsPercentage] = 50;  // +50 %
  StoreBestLeague(7);  // outside the (empty) league list: nothing added
  // (20.01 * 1.5) * 1.2 = 36.018
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), 37);
  SetAvailableHeroes(1);  // -40 %: 20.01 * 1.5 * 0.6 = 18.009
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), 19);
  // A subscription adds its fraction beside the VIP percent: 20.01 * (1 + 0.25 + 0.5) * 0.6 = 21.01
  Engine::GameObject::Create("Shop")->AddComponent<ShopManager>()->subscriptionItemDropBonus = 0.25f;
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), 22);
}

// The league bonus comes from the game-server client's configuration.
class ItemsLeagueTest : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    OPLUX::RegisterLeagueTypes();
    StartCore();
    Orvandel::Core::Config()->Update(*Orvandel::Serialization::Json::Json::GetPropertyTreeFromCompleteJson(
        R"({"Leagues":{"leagues":[{"Id":1,"Bonus":0},{"Id":2,"Bonus":0.5}]}})"));
  }
  void TearDown() override {
    // The league goes back to 0 before the base fixture takes down the save environment it is
    // written through.
    StoreBestLeague(0);
    CloudSaveFixture::TearDown();
  }
};

TEST_F(ItemsLeagueTest, QuantityTakesTheBestLeaguesBonusAndNothingOutsideTheList) {
  Testing::RemoteParametersFake remote;
  Items* items = Items::Instance();
  items->PrepareStatsTables();
  // The stored league counts from zero: 1 reaches the second entry, the one with Id 2 and bonus
  // 0.5, and 20.01 * 1.5 = 30.015 becomes 31. League 0 reaches the first entry, whose bonus is 0.
  // Both 2 and -1 lie outside the list and add nothing.
  const std::pair<int, int64_t> cases[] = {{0, 21}, {1, 31}, {2, 21}, {-1, 21}};  // 20.01, times 1.5 in league 1
  for (auto [league, parts] : cases) {
    StoreBestLeague(league);
    EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), parts) << league;
  }
}

TEST_F(ItemsTest, QuantityNeverFallsBelowOne) {
  // A reduction of 100 percent makes the product 0, which rounds to 0 parts; the lower limit turns
  // that into 1.
  remote.remote["_GAME_ITEMS_REDUCTION_ONE_CHARACTER"] = "-100";
  SetAvailableHeroes(1);
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Rare, 10, true), 1);
}

TEST_F(ItemsTest, QuantityRarityWithoutARowIsLoggedAndOne) {
  Testing::LogCapture log;
  EXPECT_EQ(items->GetItemQuantity(T::Weapon, R::Basic, 10, true), 1);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ItemsTest, BonusFromCharacters) {
  // Three heroes are the neutral point. Each hero above it adds 10, so 8 give (8 - 3) * 10 = 50,
  // and two or one subtract 20 or 40. No heroes at all counts as no change, not as a larger
  // reduction.
  const std::pair<int, int> cases[] = {{8, 50}, {4, 10}, {3, 0}, {2, -20}, {1, -40}, {0, 0}};
  for (auto [heroes, bonus] : cases) {
    SetAvailableHeroes(heroes);
    EXPECT_EQ(items->GetBonusFromCharacters(), bonus) << heroes;
  }
  // Five extra heroes at -10 would give -50, which is held at 0.
  remote.remote["_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER"] = "-10";
  SetAvailableHeroes(8);
  EXPECT_EQ(items->GetBonusFromCharacters(), 0);  // never negative with three or more
}

// ---- Effects ----

TEST_F(ItemsTest, ExtraEffectsAreHeldWithinTheirBoundsAndRoundedUp) {
  using Effects = std::vector<Items::StatValue>;
  auto effects = [&](R rarity, int level, T slot) {
    return items->GetAllExtraEffects(rarity, level, EnumClass::Mage, slot, false, false);
  };
  // An effect is its base plus the growth per level, held within its bounds and rounded up. Level
  // 200 runs into the upper bound of 100, and level -10 falls back to the base.
  EXPECT_EQ(effects(R::Rare, 10, T::Weapon), (Effects{{S::AttackSpeed, 15}}));
  EXPECT_EQ(effects(R::Legendary, 200, T::Weapon), (Effects{{S::AttackSpeed, 100}, {S::StunChance, 100}, {S::LifeSteal, 100}}));
  EXPECT_EQ(effects(R::Epic, 0, T::AdditionalGear), (Effects{{S::BleedingChance, 10}, {S::SlowChance, 10}}));
  EXPECT_EQ(effects(R::Mythic, 3, T::Helmet),
            (Effects{{S::DecreaseSkillCooldown, 17}, {S::MovementSpeed, 32}, {S::LifeSteal, 7}}));  // 1.5 up
  EXPECT_EQ(effects(R::Rare, -10, T::Armor), (Effects{{S::HPRegeneration, 5}}));
  EXPECT_TRUE(effects(R::Common, 50, T::Weapon).empty());
  EXPECT_TRUE(effects(R::Rare, 50, T::Count).empty());

  // Effects are read from the rows at each call, so unlike the statistic tables they need no new
  // preparation after an edit.
  ValuesItemEffects& written = items->statisticsArmor[R::Rare].effects[0];
  written = {S::DodgeChance, 3, 4, 0.25f};
  EXPECT_EQ(effects(R::Rare, 3, T::Armor), (Effects{{S::DodgeChance, 4}}));  // 3.75 up
  // The growth would bring the effect down to 3 - 3 * 1 = 0, but the base of 3 is the lower bound.
  written.increasePerLevel = -1;
  EXPECT_EQ(effects(R::Rare, 3, T::Armor), (Effects{{S::DodgeChance, 3}}));  // never below the base
}

TEST_F(ItemsTest, EffectCountsFollowTheShippedLists) {
  Testing::LogCapture log;  // Basic and Heroic have no rows
  for (R rarity : {R::Basic, R::Common, R::Rare, R::Epic, R::Legendary, R::Mythic, R::Heroic}) {
    // GetEffectsCount takes no slot, so the armor list stands in for the rarity. If effects are
    // added to or removed from the rows, the count has to change with them.
    const size_t listed = items->GetAllExtraEffects(rarity, 0, EnumClass::Archer, T::Armor, false, false).size();
    EXPECT_EQ(items->GetEffectsCount(rarity), static_cast<int>(listed)) << static_cast<int>(rarity);
  }
}

TEST_F(ItemsTest, EnchantmentEffectsForEverySlotButTheWeapon) {
  using Effects = std::vector<Items::StatValue>;
  EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  // The manager's settings outlast this test, so the enchantment is copied here and put back
  // below. EXPECT carries on after a failure, so the restore still runs when the comparison fails.
  const Enchantment before = enchantments.fire;
  enchantments.fire.primaryStatType = S::Damage;
  enchantments.fire.primaryStatBase = 0.5f;
  enchantments.fire.damageReductionBase = 0.25f;
  enchantments.fire.damageReductionIncreasedPerLevel = 0.125f;
  // The primary stat, then the reduction at the level for a hero (times 100).
  const Effects effects = {{S::Damage, 50}, {S::DamagePercentReduction, 50}};
  for (T slot : {T::Helmet, T::Armor, T::AdditionalGear})
    EXPECT_EQ(items->GetAllExtraEffectsFromEnchantment(EnchantmentType::Fire, 3, slot, false), effects);
  enchantments.fire = before;
  EXPECT_TRUE(items->GetAllExtraEffectsFromEnchantment(EnchantmentType::Fire, 3, T::Weapon, false).empty());
  EXPECT_TRUE(items->GetAllExtraEffectsFromEnchantment(EnchantmentType::Fire, 3, T::Count, false).empty());
}

TEST_F(ItemsTest, RandomEffectDrawsAndTakesOutWhenAsked) {
  auto random = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scoped(random);
  std::vector<S> all = items->GetAllEffects();
  ASSERT_EQ(all.front(), S::HPRegeneration);
  ASSERT_EQ(all.back(), S::AttackSpeed);
  // The first draw picks index 7, the last of eight effects, and leaves the list alone. The second
  // picks index 1 and removes it, and the effects behind it move up in order.
  random->PushInts({7, 1, 0});
  EXPECT_EQ(items->GetRandomEffect(all, false), S::AttackSpeed);
  EXPECT_EQ(all.size(), 8u);
  EXPECT_EQ(items->GetRandomEffect(all, true), S::LifeSteal);
  EXPECT_EQ(all.size(), 7u);
  EXPECT_EQ(all[1], S::DecreaseSkillCooldown);
  std::vector<S> none;
  // An empty list has nothing to pick from and answers S::Count.
  EXPECT_EQ(items->GetRandomEffect(none, true), S::Count);
  EXPECT_EQ(items->GetEffectPower(12, S::StunChance, R::Epic), 10.0f);
}

// ---- Unlock levels and mythic requirements ----

TEST_F(ItemsTest, UnlockLevelByClassGroupFromTheRows) {
  // Three different levels in one row show which class group each class belongs to. An unknown
  // class or slot answers 0, even for values outside the enumeration.
  items->statisticsWeapon[R::Rare].unlockLevelWarrior = 21;
  items->statisticsWeapon[R::Rare].unlockLevelArcher = 22;
  items->statisticsWeapon[R::Rare].unlockLevelMage = 23;
  const std::pair<EnumClass, int> groups[] = {
      {EnumClass::WeaponShield, 21}, {EnumClass::Spearman, 21}, {EnumClass::Paladin, 21},
      {EnumClass::Assassin, 22},     {EnumClass::Archer, 22},   {EnumClass::Shinobi, 22},
      {EnumClass::Reaper, 23},       {EnumClass::Mage, 23},     {EnumClass::Count, 0},
      {static_cast<EnumClass>(-1), 0},
  };
  for (auto [type, level] : groups)
    EXPECT_EQ(items->GetUnlockLevel(type, T::Weapon, R::Rare), level) << static_cast<int>(type);
  EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, T::Count, R::Rare), 0);
  EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, static_cast<T>(-1), R::Rare), 0);
}

TEST_F(ItemsTest, MythicRequirementsTakeTheRemoteValuesOfCreation) {
  // The requirements are built when the component is created, so the existing instance has to go
  // before the remote values are set. This differs from the clamp keys, where a change counts at
  // the next call.
  Engine::Object::Destroy(items->GetGameObject());
  host.Step();
  remote.remote["_GAME_MYTHIC_CREATION_COST"] = "7000";
  remote.remote["_GAME_MYTHIC_CREATION_BOSS_RESOURCES"] = "80";
  Items* fresh = Items::Instance();
  remote.remote["_GAME_MYTHIC_CREATION_COST"] = "1";  // read once, at creation

  ASSERT_EQ(fresh->allMythicRequirements.size(), 4u);
  const MythicRequirement& weapon = fresh->allMythicRequirements.at(T::Weapon);
  EXPECT_EQ(weapon.costInDiamonds, 7000);
  EXPECT_EQ(weapon.legendaryLevelNeeded, 50);
  // In the recipe's order: race, boss, then world-boss resources.
  const std::vector<std::pair<ItemResourceType, int>> weaponRecipe = {
      {ItemResourceType::Beast, 50},      {ItemResourceType::Undead, 50},     {ItemResourceType::Chaos, 50},
      {ItemResourceType::OrcBoss, 80},    {ItemResourceType::DrowBoss, 80},   {ItemResourceType::ChaosBoss, 80},
      {ItemResourceType::WorldBoss1, 50}, {ItemResourceType::WorldBoss2, 50}, {ItemResourceType::WorldBoss3, 50},
  };
  EXPECT_EQ(weapon.itemRecipe, weaponRecipe);
  const auto& gear = fresh->allMythicRequirements.at(T::AdditionalGear).itemRecipe;
  const auto amountOf = [&gear](ItemResourceType type) {
    for (const auto& [resource, amount] : gear)
      if (resource == type) return amount;
    // Says that the recipe has no such resource, which an amount of 0 would leave open.
    return -1;
  };
  EXPECT_EQ(gear.size(), 9u);
  EXPECT_EQ(amountOf(ItemResourceType::Demon), 50);
  EXPECT_EQ(amountOf(ItemResourceType::DemonBoss), 80);
  // The gear recipe asks for demon resources and, unlike the weapon's, for no chaos ones.
  EXPECT_EQ(amountOf(ItemResourceType::Chaos), -1);
}

}  // namespace
}  // namespace Quenthal
