/*
 * Checks how GameUtils turns levels, rarities, slots and statistics into power, and how
 * CompareItems orders two items. The fixture prepares the Items tables before a test body runs,
 * because slot power is read from them. Expected values are fixed numbers or the same table read
 * through Items. The sorting tests also set the passed story level first, since it decides what
 * counts as locked.
 */
#include <gtest/gtest.h>

#include "balance/calculator/Items.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/GameUtils.h"
#include "combat/records/StoryManager.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using GMCalculator::Items;
using R = EnumItemRarity;
using T = EnumItemType;

// Member order matters: cloud is built on host, and remote stands before items because Items reads
// some remote values when it is created. The destructor body runs before the members go, so the
// run-wide reset happens while the host still lives.
class PowerTest : public ::testing::Test {
 protected:
  PowerTest() { items->PrepareStatsTables(); }
  ~PowerTest() override { Engine::RunWideState::Reset(); }

  static JsonEntity_Item Item(T type, R rarity, EnumClass itemClass = EnumClass::WeaponShield) {
    JsonEntity_Item item;
    item.Type = type;
    item.Rarity = rarity;
    item.ItemClass = itemClass;
    return item;
  }

  Engine::TestHost host;
  // The passed level lives in the save.
  Testing::CloudSaveCore cloud{host};
  Testing::RemoteParametersFake remote;
  Items* items = Items::Instance();
};

TEST_F(PowerTest, HeroPowerGrowsPerLevelWithABonusEveryFifthLevel) {
  // A level gives 25 and every full five levels add 30: level 7 is 175 + 30 = 205, level 10 is 250
  // + 60 = 310. Negative levels mirror this.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {4, 100}, {5, 155}, {7, 205}, {10, 310}, {-5, -155}};
  for (const auto& [level, power] : cases) {
    EXPECT_EQ(GameUtils::PowerPerLevel(level), power) << level;
    EXPECT_EQ(GameUtils::powerPerLevel(level), power) << level;
  }
  EXPECT_EQ(GameUtils::powerPerRarity(R::Mythic), 0);
}

TEST_F(PowerTest, ItemPowerRangesStartAtTheRarityLevelAndSpreadByRarity) {
  // Without the experience model a Legendary counts six levels more.
  const struct {
    R rarity;
    int32_t extraLevels, spread;
  } cases[] = {{R::Basic, 0, 0}, {R::Common, 1, 5}, {R::Rare, 2, 10}, {R::Epic, 3, 15},
               {R::Legendary, 6, 15}, {R::Mythic, 7, 20}};
  for (const auto& c : cases) {
    // Rare counts as level 12, so its minimum is 12 * 25 + 2 * 30 = 360 and its maximum 370.
    const int32_t min = GameUtils::PowerPerLevel(10 + c.extraLevels);
    EXPECT_EQ(GameUtils::CalculatePowerMin(10, c.rarity), min) << static_cast<int>(c.rarity);
    EXPECT_EQ(GameUtils::CalculatePowerMax(10, c.rarity), min + c.spread) << static_cast<int>(c.rarity);
  }
}

TEST_F(PowerTest, SlotPowerIsTheTruncatedTableValueAndThreeTimesTheWeaponDamage) {
  for (bool enemy : {false, true}) {
    EXPECT_EQ(GameUtils::CalculatePower(12, R::Rare, T::Helmet, enemy),
              BalanceMath::Trunc(items->GetItemHelmetHealth(R::Rare, 12, enemy)));
    EXPECT_EQ(GameUtils::CalculatePower(12, R::Rare, T::Armor, enemy),
              BalanceMath::Trunc(items->GetItemArmorHealth(R::Rare, 12, enemy)));
    EXPECT_EQ(GameUtils::CalculatePower(12, R::Rare, T::AdditionalGear, enemy),
              BalanceMath::Trunc(items->GetItemAdditionalGearHealth(R::Rare, 12, enemy)));
    // Truncation comes before tripling: a table value of 3.9 would give 9, not 11.
    EXPECT_EQ(GameUtils::CalculatePower(12, R::Rare, T::Weapon, enemy),
              3 * BalanceMath::Trunc(items->GetItemDmg(R::Rare, 12, enemy)));
    EXPECT_EQ(GameUtils::CalculatePower(12, R::Rare, T::Count, enemy), 0);
  }
  // With unprepared tables both sides above could be zero and still agree; this rules that out.
  EXPECT_GT(GameUtils::CalculatePower(12, R::Rare, T::Weapon, false), 0);
}

TEST_F(PowerTest, StatisticsPowerIsDamagePlusAnEleventhOfHealthAndNeverZero) {
  ItemStats stats;
  EXPECT_EQ(GameUtils::CalculatePower(stats, T::Weapon), 1.0f);
  EXPECT_EQ(GameUtils::CalculateGameStatsPower(0, 0), 1.0f);
  stats.SetDamage(10);
  stats.SetHP(110);
  EXPECT_EQ(GameUtils::CalculatePower(stats, T::Helmet), 20.0f);
  // Only an exact zero becomes 1: -11 + 121 / 11 is 0, while -12 + 11 stays -1.
  EXPECT_EQ(GameUtils::CalculateGameStatsPower(-11, 121), 1.0f);
  EXPECT_EQ(GameUtils::CalculateGameStatsPower(-12, 121), -1.0f);

  stats.CriticalHitChance = 1000;  // 0.001 each
  stats.SlowChance = 1000;
  stats.StunChance = 10;  // 0.1 each
  stats.ImmobilityTimeReduction = 20;
  stats.DodgeChance = 500;  // not counted
  EXPECT_FLOAT_EQ(GameUtils::calculateItemStatsValue(stats), 5.0f);
}

TEST_F(PowerTest, ALockedItemWithoutPartsSortsBelowEveryUnlockedOne) {
  const int32_t unlock = items->GetUnlockLevel(EnumClass::Archer, T::Weapon, R::Legendary);
  ASSERT_GT(unlock, 1);
  StoryManager::SetLastPassedLevelMain(unlock - 1);
  const JsonEntity_Item locked = Item(T::Weapon, R::Legendary, EnumClass::Archer);
  for (T type : {T::Helmet, T::Armor, T::Weapon, T::AdditionalGear}) {
    EXPECT_EQ(GameUtils::CompareItems(locked, Item(type, R::Common)), -1) << static_cast<int>(type);
    EXPECT_EQ(GameUtils::CompareItems(Item(type, R::Common), locked), 1) << static_cast<int>(type);
  }
  JsonEntity_Item withParts = locked;
  // A single part lifts the item out of the locked group, so slot order decides and the weapon
  // beats even a Mythic helmet.
  withParts.ItemQuantity = 1;
  EXPECT_EQ(GameUtils::CompareItems(withParts, Item(T::Helmet, R::Mythic)), 1);
  // Passing exactly the unlock level is enough to unlock.
  StoryManager::SetLastPassedLevelMain(unlock);
  EXPECT_EQ(GameUtils::CompareItems(locked, Item(T::Armor, R::Mythic)), 1);
}

TEST_F(PowerTest, UnlockedItemsSortBySlotThenRarity) {
  StoryManager::SetLastPassedLevelMain(1000);
  EXPECT_EQ(GameUtils::CompareItems(Item(T::AdditionalGear, R::Mythic), Item(T::Helmet, R::Common)), -1);
  EXPECT_EQ(GameUtils::CompareItems(Item(T::Helmet, R::Mythic), Item(T::Armor, R::Common)), -1);
  EXPECT_EQ(GameUtils::CompareItems(Item(T::Armor, R::Mythic), Item(T::Weapon, R::Common)), -1);
  EXPECT_EQ(GameUtils::CompareItems(Item(T::Weapon, R::Rare), Item(T::Weapon, R::Epic)), -1);
  // Class takes no part in the order, so equal slot and rarity tie.
  EXPECT_EQ(GameUtils::CompareItems(Item(T::Weapon, R::Epic), Item(T::Weapon, R::Epic, EnumClass::Mage)), 0);
}

}  // namespace
}  // namespace Quenthal
