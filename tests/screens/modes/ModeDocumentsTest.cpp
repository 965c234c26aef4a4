// The shipped colosseum and survival tower documents as their managers read
// them: their counts and a few values, so a change to the built-in copies is
// a deliberate one.

#include <gtest/gtest.h>

#include <vector>

#include "balance/loader/ModeDataHandlers.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "engine/testing/TestHost.h"
#include "screens/modes/ColosseumManager.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using Reward = ColosseumManager::Reward;
using Requirement = ColosseumManager::RequirementType;

// Each test gets a fixture of its own. The host is declared ahead of the remote parameters fake,
// so it is built first and destroyed last, and the fake has a host around it for its whole life.
// The tests prepare a document through its data handler and then read what the matching manager
// holds.
class ModeDocuments : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
};

TEST_F(ModeDocuments, TheShippedColosseumHasSixTiersAndThreePaidEntries) {
  ColosseumManager* colosseum = ColosseumManager::Instance();
  // The tables are read straight after this call, so the document has to be prepared first. The
  // manager pointer taken above stays good, since the handler fills the same instance.
  ColosseumDataHandler::Instance()->TryToPrepareData();
  EXPECT_EQ(ColosseumDataHandler::Instance()->jsonRevisionNumber, 1);
  // Fatal on a wrong count, because the loop and the reads below index tiers 0 to 5.
  ASSERT_EQ(colosseum->rankingRewards.size(), 6u);
  // One bound for each tier, best first. Tiers 2 and 3 share the number 10 and differ only in its
  // meaning, ten places against ten percent, so the requirement type is compared along with the
  // value.
  const struct {
    Requirement requirement;
    float bound;
  } bounds[] = {{Requirement::Constant, 1},    {Requirement::Constant, 3},    {Requirement::Constant, 10},
                {Requirement::Percentage, 10}, {Requirement::Percentage, 25}, {Requirement::Percentage, 50}};
  for (int32_t tier = 0; tier < 6; ++tier) {
    SCOPED_TRACE(tier);
    const std::vector<Reward>& rows = colosseum->rankingRewards.at(tier);
    // Also guards the direct indexing of rows 0 to 2 further down.
    ASSERT_EQ(rows.size(), 3u);
    // A tier's requirement is repeated on each of its three rows, so a row that disagrees with its
    // neighbours fails here.
    for (const Reward& row : rows) {
      EXPECT_EQ(row.requirementType, bounds[tier].requirement);
      EXPECT_EQ(row.requiredValue, bounds[tier].bound);
    }
  }
  const std::vector<Reward>& best = colosseum->rankingRewards.at(0);
  EXPECT_EQ(best[0].currencyType, EnumCurrencyType::Gold);
  EXPECT_EQ(best[0].quantity, 50);
  EXPECT_EQ(best[1].currencyType, EnumCurrencyType::Diamonds);
  EXPECT_EQ(best[1].quantity, 500);
  EXPECT_EQ(best[2].rewardType, ColosseumManager::ColosseumRewardType::Chest);
  EXPECT_EQ(best[2].chestType, EnumChestType::Grand);
  EXPECT_EQ(colosseum->rankingRewards.at(5).at(2).chestType, EnumChestType::Regular);
  EXPECT_EQ(colosseum->colosseumEntriesData.freeEntries, 1);
  EXPECT_EQ(colosseum->colosseumEntriesData.payEntries, 3);
  // One price for each paid entry: three prices for the three entries expected above.
  EXPECT_EQ(colosseum->colosseumEntriesData.payEntryCostInDiamonds, (std::vector<int32_t>{50, 100, 150}));
}

TEST_F(ModeDocuments, TheShippedTowerHas560FloorsBuiltTo1360) {
  SurvivalTowerDataHandler::Instance()->TryToPrepareData();
  EXPECT_EQ(SurvivalTowerDataHandler::Instance()->jsonRevisionNumber, 1);
  const SurvivalTowerManager* tower = SurvivalTowerManager::Instance();
  // The manager holds more than the document's 560 floors: the remaining 800 are generated after
  // them. Fatal, as index 559 is read below.
  ASSERT_EQ(tower->floorsData.size(), 1360u);
  // Indexes count from zero, so 0 is the first floor, 9 the tenth and 559 the last one that comes
  // from the document.
  const struct Floor {
    size_t index;
    float hp, dmg;
    EnumClass weakness;
    EnchantmentType tome;
    int32_t firstGold, firstDiamonds, firstToms;
    EnumChestType firstChest;
    int32_t dailyGold, dailyDiamonds, dailyToms, dailyChest, dailyIngots;
  } floors[] = {
      {0, 1000, 50, EnumClass::WeaponShield, EnchantmentType::Lightning, 500, 2, 1, EnumChestType::Count, 1000, 5, 0, 0,
       10},
      {9, 4677.4f, 215.65f, EnumClass::WeaponShield, EnchantmentType::Poison, 950, 10, 1, EnumChestType::Big, 1900, 5,
       1, 0, 28},
      {559, 117306367.4f, 1498396.4f, EnumClass::Archer, EnchantmentType::Ice, 28450, 21, 6, EnumChestType::Big, 56900,
       32, 1, 14, 1128},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.index);
    const SurvivalTowerManager::floorData& floor = tower->floorsData[f.index];
    // Health and damage are fractional, so they are compared with float tolerance. The 0.5
    // modifier below has an exact binary form and can be compared directly.
    EXPECT_FLOAT_EQ(floor.enemiesHp, f.hp);
    EXPECT_FLOAT_EQ(floor.enemiesDmg, f.dmg);
    // Calling front() on an empty vector is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(floor.weaknessAgainstClass.empty());
    EXPECT_EQ(floor.weaknessAgainstClass.front(), f.weakness);
    EXPECT_EQ(floor.weaknessDmgModifier, 0.5f);
    EXPECT_EQ(floor.tomType, f.tome);
    EXPECT_EQ(floor.firstGold, f.firstGold);
    EXPECT_EQ(floor.firstDiamonds, f.firstDiamonds);
    EXPECT_EQ(floor.firstToms, f.firstToms);
    EXPECT_EQ(floor.firstChest, f.firstChest);
    EXPECT_EQ(floor.dailyGold, f.dailyGold);
    EXPECT_EQ(floor.dailyDiamonds, f.dailyDiamonds);
    EXPECT_EQ(floor.dailyToms, f.dailyToms);
    EXPECT_EQ(floor.dailyChest, f.dailyChest);
    EXPECT_EQ(floor.dailyIngots, f.dailyIngots);
  }
  // The opponents grow on every floor, the document's and the generated ones.
  for (size_t i = 1; i < tower->floorsData.size(); ++i)
    ASSERT_GT(tower->floorsData[i].enemiesHp, tower->floorsData[i - 1].enemiesHp) << i;
}

}  // namespace
}  // namespace Quenthal
