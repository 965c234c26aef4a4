/*
 * Copies the calculator's live tables into a snapshot and back. Both directions walk one list of
 * pairs, snapshot side first and live table second, and differ only in which side the visitor
 * assigns to. The live side is looked up through the singletons on each walk.
 */
#include "balance/document/TablesSnapshot.h"

namespace Quenthal::GMCalculator {

namespace {

// One list of the tables for both directions, so taking and restoring
// cannot drift apart.
template <class Snapshot, class Visit>
void EachTable(Snapshot& snapshot, Visit&& visit) {
  // A table added to the struct but not to this list stays empty in the snapshot and is not put
  // back, although the defaulted operator== still compares it.
  UpgradeCosts& costs = *UpgradeCosts::Instance();
  visit(snapshot.baseItemsCost, costs.baseItemsCost);
  visit(snapshot.baseItemsUpgradeCostDividers, costs.baseItemsUpgradeCostDividers);
  visit(snapshot.evolveCost, costs.evolveCost);
  Chests& chests = *Chests::Instance();
  visit(snapshot.currencyDividers, chests.currencyDividers);
  visit(snapshot.chestsData, chests.chestsData);
  Items& items = *Items::Instance();
  visit(snapshot.statisticsWeapon, items.statisticsWeapon);
  visit(snapshot.statisticsArmor, items.statisticsArmor);
  visit(snapshot.statisticsHelmet, items.statisticsHelmet);
  visit(snapshot.statisticsAdditionalGear, items.statisticsAdditionalGear);
  Enemies& enemies = *Enemies::Instance();
  visit(snapshot.difficultyDistributionPerLevel, enemies.difficultyDistributionPerLevel);
  visit(snapshot.itemDropRateForEnemyTier, enemies.itemDropRateForEnemyTier);
  visit(snapshot.enemyAttributesPerTier, enemies.enemyAttributesPerTier);
  visit(snapshot.dynamicDifficulty, enemies.dynamicDifficulty);
  visit(snapshot.archEnemyData, enemies.archEnemyData);
  visit(snapshot.raidDataPerLevel, enemies.raidDataPerLevel);
  visit(snapshot.levelRewardsForGameplayMode, LevelRewards::Instance()->levelRewardsForGameplayMode);
  visit(snapshot.skillsData, Skills::Instance()->skillsData);
}

}  // namespace

TablesSnapshot TablesSnapshot::Take() {
  TablesSnapshot snapshot;
  // The source side is const here and in Restore, so an assignment in the wrong direction does not
  // compile.
  EachTable(snapshot, [](auto& copy, const auto& live) { copy = live; });
  return snapshot;
}

void TablesSnapshot::Restore() const {
  // Assigning a whole table also drops rows added since Take, which a merge row by row would keep.
  EachTable(*this, [](const auto& copy, auto& live) { live = copy; });
}

}  // namespace Quenthal::GMCalculator
