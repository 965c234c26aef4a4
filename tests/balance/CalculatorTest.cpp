#include <gtest/gtest.h>

#include <memory>

#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "tests/support/RemoteParametersFake.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "tests/support/BalanceTablesFake.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using GMCalculator::Items;
using R = EnumItemRarity;

class Calculator : public ::testing::Test {
 protected:
  Engine::TestHost host;
};

TEST_F(Calculator, ComponentsShareTheCalculatorObjectAndComeBackAfterItIsGone) {
  UpgradeCosts* costs = UpgradeCosts::Instance();
  Items* items = Items::Instance();
  ASSERT_NE(costs, nullptr);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(costs->GetGameObject()->Name(), "GameMechanicsCalculator");
  EXPECT_EQ(costs->GetGameObject(), items->GetGameObject());
  EXPECT_EQ(UpgradeCosts::Instance(), costs);

  Engine::Object::Destroy(costs->GetGameObject());
  host.Step();
  UpgradeCosts* again = UpgradeCosts::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetGameObject(), Engine::GameObject::Find("GameMechanicsCalculator"));
}

TEST_F(Calculator, TheCalculatorObjectSurvivesASceneChange) {
  Engine::SceneRegistry::Register("CalculatorTest_Empty", [](Engine::Scene&) {});
  UpgradeCosts* costs = UpgradeCosts::Instance();
  ASSERT_TRUE(Engine::SceneManager::LoadScene("CalculatorTest_Empty"));
  host.Step();
  EXPECT_EQ(UpgradeCosts::Instance(), costs);
  EXPECT_EQ(Engine::GameObject::Find("GameMechanicsCalculator"), costs->GetGameObject());
}

TEST_F(Calculator, TierOfALevel) {
  const std::pair<int, EnumItemTiers> cases[] = {
      {0, EnumItemTiers::Tier1},  {1, EnumItemTiers::Tier1},  {10, EnumItemTiers::Tier1}, {11, EnumItemTiers::Tier2},
      {60, EnumItemTiers::Tier6}, {61, EnumItemTiers::Tier7}, {500, EnumItemTiers::Tier7},
  };
  for (auto [level, tier] : cases) EXPECT_EQ(UpgradeCosts::GetItemTierEnum(level), tier) << level;
}

TEST_F(Calculator, MRoundGoesToTheNearestMultipleWithHalvesToTheEvenOne) {
  const std::tuple<float, float, int> cases[] = {
      {12.5f, 5, 10}, {17.5f, 5, 20}, {15.7f, 5, 15}, {2.41f, 5, 0}, {49.07f, 5, 50}, {7.0f, 2, 8},
  };
  for (auto [value, rounder, expected] : cases) EXPECT_EQ(UpgradeCosts::MRound(value, rounder), expected) << value;
}

TEST_F(Calculator, PartCostsOfTheShippedRows) {
  const std::tuple<int, int, int> cases[] = {
      // level, tier (negative: the level's own), parts
      {1, -1, 2},    // 2.41 rounds to 0: the least cost
      {10, -1, 15},  // 15.70
      {11, -1, 15},  // Tier2, 17.28
      {30, -1, 50},  // 49.07
      {0, 0, 2},
  };
  for (auto [level, tier, parts] : cases)
    for (R rarity : {R::Common, R::Rare, R::Mythic})
      EXPECT_EQ(UpgradeCosts::Instance()->GetUpgradeCostParts(level, rarity, tier), parts) << level;
}

TEST_F(Calculator, PartCostsReadTheRarityCurveAndTheTierDivider) {
  auto tables = std::make_shared<Testing::BalanceTablesFake>();
  tables->itemQuantityDividers[0] = 1.0f;
  tables->itemQuantityDividers[3] = 0.1f;
  tables->itemQuantityCurves[2] = {3.0f, 2.0f};  // Epic
  Testing::ScopedBalanceTables installed(tables);
  UpgradeCosts* costs = UpgradeCosts::Instance();

  EXPECT_EQ(costs->GetUpgradeCostParts(9, R::Common, -1), 10);  // (10 / 1) ^ 1
  EXPECT_EQ(costs->GetUpgradeCostParts(9, R::Common, 3), 100);  // the given tier wins over the level's
  EXPECT_EQ(costs->GetUpgradeCostParts(1, R::Epic, 0), 35);     // (3 * 2) ^ 2 = 36, to a multiple of 5
  EXPECT_EQ(costs->GetUpgradeCostParts(11, R::Common, 0), 10);  // 12 / 5 = 2.4 rounds down to 10
  EXPECT_EQ(costs->GetUpgradeCostParts(1, R::Common, 0), 2);    // 2 rounds to 0: never below 2
}

TEST_F(Calculator, PartCostsWithoutARowAreLoggedAndTheLeast) {
  Testing::ScopedBalanceTables installed(std::make_shared<Testing::BalanceTablesFake>());
  Testing::LogCapture log;
  UpgradeCosts* costs = UpgradeCosts::Instance();
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Basic, -1), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Heroic, -1), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(10, R::Common, 7), 2);
  EXPECT_EQ(costs->GetUpgradeCostParts(-15, R::Common, -1), 2);  // a negative level has no tier
  EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
}

TEST_F(Calculator, IngotsMultiplyTheEvolveCostsOfEveryRarityBelow) {
  auto tables = std::make_shared<Testing::BalanceTablesFake>();
  tables->evolveCosts = {2, 3, 5, 7, 11};
  Testing::ScopedBalanceTables installed(tables);
  UpgradeCosts* costs = UpgradeCosts::Instance();
  const std::pair<R, int64_t> cases[] = {
      {R::Common, 10}, {R::Rare, 20}, {R::Epic, 60}, {R::Legendary, 300}, {R::Mythic, 2100},
      {R::Basic, 0},   {R::Count, 0}, {R::Heroic, 0}, {R::Artifact, 0},
  };
  for (auto [rarity, ingots] : cases)
    EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, rarity, true), ingots) << static_cast<int>(rarity);
}

TEST_F(Calculator, IngotsTakeTheConversionModifierTruncatedUnlessAskedNotTo) {
  Testing::RemoteParametersFake remote;  // the key absent: the built-in 0.85
  std::string& remoteModifier = remote.remote[UpgradeCosts::IngotsModifierPerConversionKey];
  UpgradeCosts* costs = UpgradeCosts::Instance();
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 170);  // 200 * 0.85
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, true), 200);
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(7, R::Common, false), 5);  // 5.95
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10'000'000'000, R::Mythic, true), 1'200'000'000'000);

  remoteModifier = "0.5";
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 100);
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, true), 200);
  remoteModifier = "not a number";
  EXPECT_EQ(costs->GetIngotsFromItemQuantity(10, R::Epic, false), 170);
}

TEST_F(Calculator, ShippedUnlockLevelsPinned) {
  Items* items = Items::Instance();
  struct Case {
    EnumItemType type;
    R rarity;
    int warrior, archer, mage;
  };
  const Case cases[] = {
      {EnumItemType::Weapon, R::Common, 0, 0, 0},        {EnumItemType::Weapon, R::Legendary, 60, 12, 13},
      {EnumItemType::Helmet, R::Rare, 1, 0, 3},          {EnumItemType::Armor, R::Epic, 5, 6, 6},
      {EnumItemType::AdditionalGear, R::Legendary, 0, 14, 15}, {EnumItemType::Armor, R::Mythic, 120, 120, 120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::WeaponShield, c.type, c.rarity), c.warrior);
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::Archer, c.type, c.rarity), c.archer);
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, c.type, c.rarity), c.mage);
  }
  Testing::LogCapture log;
  EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, EnumItemType::Weapon, R::Basic), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Quenthal
