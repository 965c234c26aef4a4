#include "combat/records/Enemies.h"

#include <gtest/gtest.h>

#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal::GMCalculator;

class EnemyTables : public ::testing::Test {
 protected:
  Engine::TestHost host;
  Enemies* enemies = Enemies::Instance();
};

TEST_F(EnemyTables, LevelsAboveSixtyShareTheRowsSixtyToSixtyNine) {
  // Number every row so that the row a lookup lands on shows.
  for (auto& [level, row] : enemies->difficultyDistributionPerLevel) row.numberOfEnemies = static_cast<float>(level);
  ASSERT_EQ(enemies->difficultyDistributionPerLevel.size(), 70u);
  for (const auto& [level, row] : std::vector<std::pair<int, int>>{
           {1, 1}, {60, 60}, {61, 61}, {69, 69}, {70, 60}, {71, 61}, {80, 60}, {135, 65}}) {
    const auto* found = enemies->GetDifficultyDistribution(level);
    ASSERT_NE(found, nullptr) << level;
    EXPECT_EQ(found->numberOfEnemies, static_cast<float>(row)) << level;
  }
  EXPECT_EQ(enemies->GetDifficultyDistribution(0), nullptr);
  EXPECT_EQ(enemies->GetDifficultyDistribution(-5), nullptr);
}

TEST_F(EnemyTables, BuiltInRowsHoldTheShippedValues) {
  for (int level : {1, 35, 70, 250}) {
    EXPECT_FLOAT_EQ(enemies->GetDifficultyDistributionEnemyModificators(level, EnumEnemyModificators::DMG), 1.0f);
    EXPECT_FLOAT_EQ(enemies->GetDifficultyDistributionEnemyModificators(level, EnumEnemyModificators::HP), 0.65f);
  }
  const auto* row = enemies->GetDifficultyDistribution(12);
  EXPECT_EQ(row->enemyPowerLevel.at(EnumEnemyTier::Soldier), 40);
  EXPECT_EQ(row->enemyClassProbability.at(EnumEnemyClass::Archer), 66);
  EXPECT_EQ(row->gameType, 0);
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

TEST_F(EnemyTables, AModifierOfALevelWithoutARowIsAnError) {
  Quenthal::Testing::LogCapture log;
  EXPECT_EQ(enemies->GetDifficultyDistributionEnemyModificators(0, EnumEnemyModificators::DMG), 0.0f);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace
