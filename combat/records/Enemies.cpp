/*
 * Fills the built-in opponent tables on construction and answers lookups into them. A story level
 * is first mapped to a row, then a column of that row is read; tier and condition tables are read
 * directly by key. A missing row is logged and read as zeros, while a missing column or arch-enemy
 * constant reads 0 silently. The arch bonus also depends on the player's current tier, taken from
 * the central state at each call.
 */
#include "combat/records/Enemies.h"

#include <fmt/format.h>

#include "balance/calculator/CalculatorObject.h"
#include "balance/utils/CentralState.h"
#include "config/CurrentSource.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace Quenthal::GMCalculator {

Enemies* Enemies::Instance() { return CalculatorComponent<Enemies>(); }

// Every row up to maxNumberOfDifficultyLevels starts out equal. That limit must stay at 69 or
// more, because the lookup sends levels above 60 to rows 60 to 69. Fields not set here, such as
// fixedEnemyItemsLevel, keep their 0.
Enemies::Enemies() {
  for (int32_t level = 1; level <= maxNumberOfDifficultyLevels; ++level) {
    ValuesDifficultyDistribution& row = difficultyDistributionPerLevel[level];
    row.numberOfEnemies = 3;
    row.enemyPowerLevel = {{EnumEnemyTier::Fixed, 100},
                           {EnumEnemyTier::Trooper, 100},
                           {EnumEnemyTier::Soldier, 40},
                           {EnumEnemyTier::General, 25},
                           {EnumEnemyTier::Champion, 10}};
    // These are rising limits, not separate shares: they end at 100, whereas their sum would be
    // 199.
    row.enemyClassProbability = {
        {EnumEnemyClass::Warrior, 33}, {EnumEnemyClass::Archer, 66}, {EnumEnemyClass::Mage, 100}};
    row.enemyModificators = {{EnumEnemyModificators::DMG, 100}, {EnumEnemyModificators::HP, 65}};
  }
  itemDropRateForEnemyTier = {{EnumEnemyTier::Trooper, {15, 10, 5}},
                              {EnumEnemyTier::Soldier, {30, 20, 10}},
                              {EnumEnemyTier::General, {60, 40, 20}},
                              {EnumEnemyTier::Champion, {100, 80, 40}}};
  // The braces fill the fields in declaration order, so Soldier gets attack1 80, attack2 30, then
  // level1 to level3 as 100, 65 and 30. Reordering the struct would silently shift the numbers.
  enemyAttributesPerTier = {{EnumEnemyTier::Trooper, {50, 10, 100, 50, 10}},
                            {EnumEnemyTier::Soldier, {80, 30, 100, 65, 30}},
                            {EnumEnemyTier::General, {100, 70, 100, 80, 50}},
                            {EnumEnemyTier::Champion, {100, 100, 100, 100, 75}}};
  dynamicDifficulty = {{EnumDifficultyCondition::ArenaFinish, {3, 1}},
                       {EnumDifficultyCondition::ArenaStay, {10, -1}}};
  archEnemyData = {{EnumArchEnemyState::StartChanceToBecome, 0},
                   {EnumArchEnemyState::GrowthChanceAfterDefeat, 10},
                   {EnumArchEnemyState::StartChanceDraw, 0},
                   {EnumArchEnemyState::ChanceToGrowth, 5},
                   {EnumArchEnemyState::ResetValue, 0}};
  // Walks the enum by number, so BonusTier1 to BonusTier7 must stay consecutive (5 to 11).
  for (int state = static_cast<int>(EnumArchEnemyState::BonusTier1);
       state <= static_cast<int>(EnumArchEnemyState::BonusTier7); ++state)
    archEnemyData[static_cast<EnumArchEnemyState>(state)] = 2;
  raidDataPerLevel = {{1, {100, 100000, 100, 0}},
                      {2, {150, 125000, 105, 0}},
                      {3, {175, 150000, 110, 0}},
                      {4, {250, 175000, 115, 0}},
                      {5, {325, 200000, 120, 0}}};
}

// Level 60 keeps its own row, 70 reads row 60 and 137 reads row 67. The pointer leads into the map
// itself, so it shows later changes to the row and must not outlive the entry.
const Enemies::ValuesDifficultyDistribution* Enemies::GetDifficultyDistribution(int32_t level) const {
  if (level > 60) level = 60 + level % 10;
  auto row = difficultyDistributionPerLevel.find(level);
  return row == difficultyDistributionPerLevel.end() ? nullptr : &row->second;
}

// The log shows the level as the caller passed it, since the mapping works on a copy.
const Enemies::ValuesDifficultyDistribution* Enemies::RowOrError(int32_t level, const char* lookup) const {
  const ValuesDifficultyDistribution* row = GetDifficultyDistribution(level);
  if (!row) Engine::Debug::LogError(fmt::format("Enemies: story level {} has no difficulty row ({}).", level, lookup));
  return row;
}

namespace {

// For columns that may rightly be absent: unlike TierRowOrError, it logs nothing.
template <class Key, class Value>
Value ValueOr0(const std::map<Key, Value>& table, Key key) {
  auto value = table.find(key);
  return value == table.end() ? Value{} : value->second;
}

template <class Key, class Value>
Value TierRowOrError(const std::map<Key, Value>& table, Key key, const char* lookup) {
  auto value = table.find(key);
  if (value != table.end()) return value->second;
  // The key is logged as its number, so the Fixed tier appears as 0.
  Engine::Debug::LogError(fmt::format("Enemies: {} has no row for {}.", lookup, static_cast<int>(key)));
  return Value{};
}

}  // namespace

float Enemies::GetDifficultyDistributionNumberOfEnemies(int32_t level) const {
  const ValuesDifficultyDistribution* row = RowOrError(level, "number of enemies");
  return row ? row->numberOfEnemies : 0;
}

// A 0 can also be the row's own value, as it is after construction; only the log line marks a
// missing row.
float Enemies::GetDifficultyDistributionForcedEnemyItemsLevel(int32_t level) const {
  const ValuesDifficultyDistribution* row = RowOrError(level, "forced enemy items level");
  return row ? row->fixedEnemyItemsLevel : 0;
}

float Enemies::GetDifficultyDistributionEnemyPowerLevel(int32_t level, EnumEnemyTier tier) const {
  const ValuesDifficultyDistribution* row = RowOrError(level, "enemy power level");
  return row ? ValueOr0(row->enemyPowerLevel, tier) : 0;
}

float Enemies::GetDifficultyDistributionEnemyClassProbability(int32_t level, EnumEnemyClass enemyClass) const {
  const ValuesDifficultyDistribution* row = RowOrError(level, "enemy class probability");
  return row ? ValueOr0(row->enemyClassProbability, enemyClass) : 0;
}

// With the built-in rows DMG gives 1 and HP 0.65. A missing modifier gives a factor of 0, not 1.
float Enemies::GetDifficultyDistributionEnemyModificators(int32_t level, EnumEnemyModificators modificator) const {
  const ValuesDifficultyDistribution* row = RowOrError(level, "enemy modificators");
  return row ? ValueOr0(row->enemyModificators, modificator) / 100 : 0;
}

Enemies::ValuesItemDropRate Enemies::GetItemDropRateForEnemyTier(EnumEnemyTier tier) const {
  return TierRowOrError(itemDropRateForEnemyTier, tier, "the item drop rate table");
}

Enemies::ValuesEnemyAttributes Enemies::GetEnemyAttributes(EnumEnemyTier tier) const {
  return TierRowOrError(enemyAttributesPerTier, tier, "the enemy attributes table");
}

Enemies::ValuesDynamicDifficulty Enemies::GetDynamicDifficultyForDifficultyCondition(
    EnumDifficultyCondition condition) const {
  return TierRowOrError(dynamicDifficulty, condition, "the dynamic difficulty table");
}

float Enemies::GetArchLevelBonusInCurrentTier() const {
  const ICentralState* state = CurrentSource<ICentralState>::Get();
  // Without a central state the tier counts as 0, which selects BonusTier1.
  const int32_t tier = state ? state->GetCurrentTier() : 0;
  EnumArchEnemyState bonus = EnumArchEnemyState::BonusTier1;
  // Tier 3 gives 5 + 3 = 8, BonusTier4. Tier 7 needs its own case, as 5 + 7 = 12 lies past the
  // last member.
  if (tier >= 1 && tier <= 5) bonus = static_cast<EnumArchEnemyState>(static_cast<int>(EnumArchEnemyState::BonusTier1) + tier);
  else if (tier == 6 || tier == 7) bonus = EnumArchEnemyState::BonusTier7;
  return ValueOr0(archEnemyData, bonus);
}

// The data set may write a fraction; the value is read truncated toward zero.
int32_t Enemies::GetValueForArchEnemyState(EnumArchEnemyState state) const {
  auto value = archEnemyData.find(state);
  return value == archEnemyData.end() ? 0 : Engine::Mathf::ToInt(value->second);
}

}  // namespace Quenthal::GMCalculator
