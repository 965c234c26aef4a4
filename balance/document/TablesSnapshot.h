#pragma once
// A copy of every calculator table the balance document writes, taken from
// the live components and put back into them whole. The document is applied
// in place and put back from this copy when a section cannot be read, so a
// bad document leaves no half-written tables behind. Main thread.

#include <cstdint>
#include <map>

#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/Skills.h"
#include "balance/calculator/UpgradeCosts.h"
#include "combat/records/Enemies.h"

namespace Quenthal::GMCalculator {

struct TablesSnapshot {
  std::map<EnumItemRarity, ValuesBaseItemCost> baseItemsCost;
  std::map<EnumItemTiers, ValuesBaseItemUpgradeCostDividers> baseItemsUpgradeCostDividers;
  std::map<EnumItemRarity, int> evolveCost;
  std::map<EnumCurrencyType, Chests::ValuesCurrencyDividers> currencyDividers;
  std::map<EnumChestType, Chests::ValuesChestData> chestsData;
  Items::Rows statisticsWeapon, statisticsArmor, statisticsHelmet, statisticsAdditionalGear;
  std::map<int32_t, Enemies::ValuesDifficultyDistribution> difficultyDistributionPerLevel;
  std::map<EnumEnemyTier, Enemies::ValuesItemDropRate> itemDropRateForEnemyTier;
  std::map<EnumEnemyTier, Enemies::ValuesEnemyAttributes> enemyAttributesPerTier;
  std::map<EnumDifficultyCondition, Enemies::ValuesDynamicDifficulty> dynamicDifficulty;
  std::map<EnumArchEnemyState, float> archEnemyData;
  std::map<int32_t, Enemies::RaidData> raidDataPerLevel;
  std::map<EnumGameplayMode, ValuesLevelRewards> levelRewardsForGameplayMode;
  std::map<EnumSkills, ValuesSkillsData> skillsData;

  static TablesSnapshot Take();
  void Restore() const;

  bool operator==(const TablesSnapshot&) const = default;
};

}  // namespace Quenthal::GMCalculator
