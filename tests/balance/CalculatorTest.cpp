/*
 * Checks the game object behind the calculator components and the unlock levels that Items
 * reports. Components reached through Instance() share one object, which outlives a scene load and
 * is made again once it has been destroyed. The host's Step runs after each destroy or load,
 * before the result is examined.
 */
#include <gtest/gtest.h>

#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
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
  // Asked for after the step that follows Destroy. The old pointers must not be used from here on,
  // and the new one is judged by the object it sits on.
  UpgradeCosts* again = UpgradeCosts::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetGameObject(), Engine::GameObject::Find("GameMechanicsCalculator"));
}

TEST_F(Calculator, TheCalculatorObjectSurvivesASceneChange) {
  // The scene's builder adds nothing, so a calculator object found after the load is the one from
  // before.
  Engine::SceneRegistry::Register("CalculatorTest_Empty", [](Engine::Scene&) {});
  UpgradeCosts* costs = UpgradeCosts::Instance();
  ASSERT_TRUE(Engine::SceneManager::LoadScene("CalculatorTest_Empty"));
  host.Step();
  EXPECT_EQ(UpgradeCosts::Instance(), costs);
  EXPECT_EQ(Engine::GameObject::Find("GameMechanicsCalculator"), costs->GetGameObject());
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
    // The WeaponShield class reads the warrior column.
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::WeaponShield, c.type, c.rarity), c.warrior);
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::Archer, c.type, c.rarity), c.archer);
    EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, c.type, c.rarity), c.mage);
  }
  // Starts after the table of cases, so the single error counted belongs to the Basic lookup,
  // which answers 0.
  Testing::LogCapture log;
  EXPECT_EQ(items->GetUnlockLevel(EnumClass::Mage, EnumItemType::Weapon, R::Basic), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
}  // namespace Quenthal
