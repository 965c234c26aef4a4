#pragma once
// The tables that shape the story's computer opponents: a difficulty row per
// story level, item rarity chances and special-attack chances per opponent
// tier, the dynamic-difficulty settings, the arch-enemy constants and the
// clan raid boss table. A component of the calculator object, reached
// through Instance. Every table holds its built-in rows from construction;
// the balance data set only overwrites existing entries, never adds any.
//
// Story levels above 60 share the rows 60 to 69: a level L above 60 reads
// row 60 + L mod 10. Main thread.

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::GMCalculator {

enum class EnumEnemyTier : int { Fixed = 0, Trooper = 1, Soldier = 2, General = 3, Champion = 4 };
enum class EnumEnemyClass : int { Warrior = 0, Archer = 1, Mage = 2 };
enum class EnumEnemyModificators : int { DMG = 0, HP = 1 };
enum class EnumDifficultyCondition : int { ArenaFinish = 0, ArenaStay = 1 };
enum class EnumArchEnemyState : int {
  StartChanceToBecome = 0,
  GrowthChanceAfterDefeat = 1,
  StartChanceDraw = 2,
  ChanceToGrowth = 3,
  ResetValue = 4,
  BonusTier1 = 5,
  BonusTier2 = 6,
  BonusTier3 = 7,
  BonusTier4 = 8,
  BonusTier5 = 9,
  BonusTier6 = 10,
  BonusTier7 = 11,
};

class Enemies : public Engine::Behaviour, public ::Engine::SceneSingleton<Enemies, ::Engine::Registration::WhenFound> {
 public:
  // One story level's row; thresholds and modifiers are percentages.
  struct ValuesDifficultyDistribution {
    float numberOfEnemies = 0;
    std::map<EnumEnemyTier, float> enemyPowerLevel;
    std::map<EnumEnemyClass, float> enemyClassProbability;
    std::map<EnumEnemyModificators, float> enemyModificators;
    float fixedEnemyItemsLevel = 0;
    float modificatorSpecialAttack1 = 0;
    float modificatorSpecialAttack2 = 0;
    float warrior = 0, mage = 0, archer = 0;
    float gameType = 0;
    bool operator==(const ValuesDifficultyDistribution&) const = default;
  };
  struct ValuesItemDropRate {
    float rare = 0, epic = 0, legendary = 0;
    bool operator==(const ValuesItemDropRate&) const = default;
  };
  struct ValuesEnemyAttributes {
    float attack1 = 0, attack2 = 0, level1 = 0, level2 = 0, level3 = 0;
    bool operator==(const ValuesEnemyAttributes&) const = default;
  };
  struct ValuesDynamicDifficulty {
    float numberOfTries = 0, offset = 0;
    bool operator==(const ValuesDynamicDifficulty&) const = default;
  };
  struct RaidData {
    int32_t bossDmg = 0, bossHp = 0, diamonds = 0, gold = 0;
    bool operator==(const RaidData&) const = default;
  };

  static Enemies* Instance();

  Enemies();

  int32_t maxNumberOfDifficultyLevels = 70;
  std::map<int32_t, ValuesDifficultyDistribution> difficultyDistributionPerLevel;
  // Trooper to Champion; the Fixed tier has no row.
  std::map<EnumEnemyTier, ValuesItemDropRate> itemDropRateForEnemyTier;
  std::map<EnumEnemyTier, ValuesEnemyAttributes> enemyAttributesPerTier;
  std::map<EnumDifficultyCondition, ValuesDynamicDifficulty> dynamicDifficulty;
  std::map<EnumArchEnemyState, float> archEnemyData;
  // Raid boss levels 1 to 5.
  std::map<int32_t, RaidData> raidDataPerLevel;

  // The row of the level after the mapping above; none below level 1.
  const ValuesDifficultyDistribution* GetDifficultyDistribution(int32_t level) const;
  // The row's modifier as a factor (its percentage / 100). The level must
  // have a row: a level below 1 names the mistake in the log and gives 0.
  float GetDifficultyDistributionEnemyModificators(int32_t level, EnumEnemyModificators modificator) const;
  // An arch-enemy constant as a whole number; a state the table lacks (a
  // data set cannot remove one) gives 0.
  int32_t GetValueForArchEnemyState(EnumArchEnemyState state) const;

 private:
};

}  // namespace Quenthal::GMCalculator
