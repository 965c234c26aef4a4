/*
 * Checks the enemy balance tables through their lookups: which row an arena level reads, the
 * shipped numbers, the conversions applied to stored values and the answers for keys that have no
 * entry. The tests reach one shared Enemies instance and often write into its public tables first,
 * so that the lookup's result shows which entry was read. Lookups by level go through the same
 * mapping of levels to rows, which is tested first and on which the later tests rely. A missing
 * entry gives zero and one error line, while the plain row lookup gives null.
 */
#include "combat/records/Enemies.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/testing/TestHost.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal::GMCalculator;

// The host is declared before the pointer, so it is already set up when the instance is fetched.
class EnemyTables : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Enemies* enemies = Enemies::Instance();
};

// Levels from 70 on read row 60 plus their last digit: 70 and 80 read row 60, 71 reads 61 and 135
// reads 65. Levels 1 to 69 read their own row. Zero and negative levels have no row and give null,
// so callers must check the pointer.
TEST_F(EnemyTables, LevelsAboveSixtyShareTheRowsSixtyToSixtyNine) {
  // Number every row so that the row a lookup lands on shows.
  for (auto& [level, row] : enemies->difficultyDistributionPerLevel) row.numberOfEnemies = static_cast<float>(level);
  ASSERT_EQ(enemies->difficultyDistributionPerLevel.size(), 70u);
  for (const auto& [level, row] : std::vector<std::pair<int, int>>{
           {1, 1}, {60, 60}, {61, 61}, {69, 69}, {70, 60}, {71, 61}, {80, 60}, {135, 65}}) {
    const auto* found = enemies->GetDifficultyDistribution(level);
    ASSERT_NE(found, nullptr) << level;
    // Exact comparison is fine here, since small whole numbers are held exactly in a float.
    EXPECT_EQ(found->numberOfEnemies, static_cast<float>(row)) << level;
  }
  EXPECT_EQ(enemies->GetDifficultyDistribution(0), nullptr);
  EXPECT_EQ(enemies->GetDifficultyDistribution(-5), nullptr);
}

// Pins the balance numbers, so an edit to the tables has to be made here too. Levels 70 and 250
// both land on row 60, which checks a mapped level beside the direct rows 1 and 35.
TEST_F(EnemyTables, BuiltInRowsHoldTheShippedValues) {
  for (int level : {1, 35, 70, 250}) {
    EXPECT_FLOAT_EQ(enemies->GetDifficultyDistributionEnemyModificators(level, EnumEnemyModificators::DMG), 1.0f);
    EXPECT_FLOAT_EQ(enemies->GetDifficultyDistributionEnemyModificators(level, EnumEnemyModificators::HP), 0.65f);
  }
  const auto* row = enemies->GetDifficultyDistribution(12);
  EXPECT_EQ(row->enemyPowerLevel.at(EnumEnemyTier::Soldier), 40);
  EXPECT_EQ(row->enemyClassProbability.at(EnumEnemyClass::Archer), 66);
  EXPECT_EQ(row->gameType, 0);
  // The Fixed tier has no drop rates on purpose of this table's shape: its lookup answers zeros
  // and logs, as a later test checks.
  EXPECT_EQ(enemies->itemDropRateForEnemyTier.count(EnumEnemyTier::Fixed), 0u);
  EXPECT_EQ(enemies->itemDropRateForEnemyTier.at(EnumEnemyTier::General).epic, 40);
  EXPECT_EQ(enemies->enemyAttributesPerTier.at(EnumEnemyTier::Champion).level3, 75);
  EXPECT_EQ(enemies->dynamicDifficulty.at(EnumDifficultyCondition::ArenaStay).offset, -1);
  EXPECT_EQ(enemies->archEnemyData.size(), 12u);
  EXPECT_EQ(enemies->archEnemyData.at(EnumArchEnemyState::GrowthChanceAfterDefeat), 10);
  EXPECT_EQ(enemies->archEnemyData.at(EnumArchEnemyState::BonusTier7), 2);
  ASSERT_EQ(enemies->raidDataPerLevel.size(), 5u);
  EXPECT_EQ(enemies->raidDataPerLevel.at(1).diamonds, 100);
  EXPECT_EQ(enemies->raidDataPerLevel.at(4).bossHp, 175000);
  EXPECT_EQ(enemies->raidDataPerLevel.at(5).bossDmg, 325);
  EXPECT_EQ(enemies->raidDataPerLevel.at(5).gold, 0);
}

// The stored floats lose their fraction towards zero: 12.9 reads as 12 and -3.5 as -3, where
// rounding down would give -4. A state without an entry, like the erased one, reads as 0.
TEST_F(EnemyTables, ArchEnemyValuesReadAsWholeNumbers) {
  enemies->archEnemyData[EnumArchEnemyState::StartChanceToBecome] = 12.9f;
  enemies->archEnemyData[EnumArchEnemyState::StartChanceDraw] = -3.5f;
  enemies->archEnemyData.erase(EnumArchEnemyState::ResetValue);
  for (const auto& [state, value] : std::vector<std::pair<EnumArchEnemyState, int>>{
           {EnumArchEnemyState::StartChanceToBecome, 12},
           {EnumArchEnemyState::StartChanceDraw, -3},
           {EnumArchEnemyState::GrowthChanceAfterDefeat, 10},
           {EnumArchEnemyState::ResetValue, 0}}) {
    EXPECT_EQ(enemies->GetValueForArchEnemyState(state), value) << static_cast<int>(state);
  }
}

TEST_F(EnemyTables, RowLookupsReadTheMappedRow) {
  // This is a reference into the table itself, so the writes below are what the lookups see.
  auto& row = enemies->difficultyDistributionPerLevel.at(65);
  row.numberOfEnemies = 4;
  row.fixedEnemyItemsLevel = 17;
  row.enemyPowerLevel[EnumEnemyTier::General] = 33;
  row.enemyClassProbability[EnumEnemyClass::Archer] = 50;
  // Modificators are stored in percent and read as a factor, so 80 comes back as 0.8. The other
  // values of the row come back as stored.
  row.enemyModificators[EnumEnemyModificators::HP] = 80;
  // 135 reads row 65, as every level of that decade does.
  EXPECT_EQ(enemies->GetDifficultyDistributionNumberOfEnemies(135), 4);
  EXPECT_EQ(enemies->GetDifficultyDistributionForcedEnemyItemsLevel(135), 17);
  EXPECT_EQ(enemies->GetDifficultyDistributionEnemyPowerLevel(135, EnumEnemyTier::General), 33);
  EXPECT_EQ(enemies->GetDifficultyDistributionEnemyClassProbability(135, EnumEnemyClass::Archer), 50);
  EXPECT_FLOAT_EQ(enemies->GetDifficultyDistributionEnemyModificators(135, EnumEnemyModificators::HP), 0.8f);
  // Level 5 reads its own row, which the edits to row 65 leave at its shipped number.
  EXPECT_EQ(enemies->GetDifficultyDistributionNumberOfEnemies(5), 3);
  EXPECT_EQ(enemies->GetItemDropRateForEnemyTier(EnumEnemyTier::Champion).legendary, 40);
  EXPECT_EQ(enemies->GetEnemyAttributes(EnumEnemyTier::Soldier).attack2, 30);
  EXPECT_EQ(enemies->GetDynamicDifficultyForDifficultyCondition(EnumDifficultyCondition::ArenaFinish).numberOfTries, 3);
}

// The first small reset can send the arena level to 0, so the game does ask.
TEST_F(EnemyTables, ALevelWithoutARowNamesTheMistakeOnceAndAnswersZero) {
  // The lookups are wrapped as functions so that each one runs inside the loop under its own log
  // capture. Called while the list is built, their errors would be logged before any capture
  // exists.
  const std::vector<std::pair<const char*, std::function<float()>>> lookups = {
      {"modificators", [&] { return enemies->GetDifficultyDistributionEnemyModificators(0, EnumEnemyModificators::DMG); }},
      {"number of enemies", [&] { return enemies->GetDifficultyDistributionNumberOfEnemies(0); }},
      {"items level", [&] { return enemies->GetDifficultyDistributionForcedEnemyItemsLevel(-1); }},
      {"power level", [&] { return enemies->GetDifficultyDistributionEnemyPowerLevel(0, EnumEnemyTier::Trooper); }},
      {"class", [&] { return enemies->GetDifficultyDistributionEnemyClassProbability(0, EnumEnemyClass::Mage); }},
      {"Fixed drop rate", [&] { return enemies->GetItemDropRateForEnemyTier(EnumEnemyTier::Fixed).rare; }},
      {"Fixed attributes", [&] { return enemies->GetEnemyAttributes(EnumEnemyTier::Fixed).attack1; }},
  };
  for (const auto& [name, lookup] : lookups) {
    Quenthal::Testing::LogCapture log;
    EXPECT_EQ(lookup(), 0.0f) << name;
    // Exactly one line is expected, so a lookup that goes through the row lookup must not have
    // both of them report the same missing row.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << name;
  }
}

// Player tier t takes the bonus BonusTier(t+1): tier 0 reads BonusTier1 and tier 6 reads
// BonusTier7. Tier 7 shares the last bonus, while 8, 9 and -1 fall back to the first. Giving each
// BonusTierN the value N makes the chosen entry readable from the result.
TEST_F(EnemyTables, TheArchBonusFollowsThePlayersTier) {
  for (int state = static_cast<int>(EnumArchEnemyState::BonusTier1);
       state <= static_cast<int>(EnumArchEnemyState::BonusTier7); ++state)
    enemies->archEnemyData[static_cast<EnumArchEnemyState>(state)] = static_cast<float>(state - 4);  // BonusTierN = N
  for (const auto& [tier, bonus] : std::vector<std::pair<int, float>>{
           {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 7}, {8, 1}, {9, 1}, {-1, 1}}) {
    // The game state lives for one round only. After the loop none is left, which is what the last
    // check needs.
    Quenthal::Testing::ArenaLevel state(1, tier);
    EXPECT_EQ(enemies->GetArchLevelBonusInCurrentTier(), bonus) << tier;
  }
  // With no game state the player counts as tier 0.
  EXPECT_EQ(enemies->GetArchLevelBonusInCurrentTier(), 1);
}

}  // namespace
