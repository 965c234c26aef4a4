/*
 * Turns skill points into levels, costs and bonuses, and answers whether a skill is unlocked and
 * fits a class. The constructor copies the built-in rows into skillsData, and later lookups go
 * through GetSkillsData and GetLevelsDataForSkill, which answer empty values instead of failing.
 * The arithmetic first asks which kind a skill is: per-point kinds take price and bonus from the
 * level-1 row, while the three-level kind compares points with the summed costs of its rows. Level
 * limits come from remote parameters or the fixed 3, and the level and bonus methods do not apply
 * them.
 */
#include "balance/calculator/Skills.h"

#include <array>
#include <string_view>

#include "balance/calculator/CalculatorObject.h"
#include "balance/skills/SkillsManager.h"
#include "balance/utils/BalanceMath.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"

namespace Quenthal::GMCalculator {
namespace {

using PMBindings::PM_RemoteParameters;

// Rows are filled by position, so the field order here must match the table. Each inner pair
// follows ValuesPerLevel, bonus first and cost second: {0.02f, 5.0f} is a bonus of 0.02 for 5
// points.
struct BuiltInSkill {
  EnumSkills skill;
  const char* name;
  const char* desc;
  float arena, points, classId;
  std::array<ValuesPerLevel, 3> levels;
};

// The shipped table; the balance document overwrites it in place.
constexpr BuiltInSkill kBuiltIn[] = {
    {EnumSkills::DamageBonus, "ID_SKILL_damageBonus", "ID_SKILL_damageBonusDesc", 0.0f, 0.0f, 0.0f, {{{5.0f, 1.0f}, {10.0f, 2.0f}, {15.0f, 3.0f}}}},
    {EnumSkills::HealthPointsBonus, "ID_SKILL_healthPointsBonus", "ID_SKILL_healthPointsBonusDesc", 0.0f, 0.0f, 0.0f, {{{50.0f, 1.0f}, {100.0f, 2.0f}, {150.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack1Warrior, "ID_SKILL_specialAttack1Warrior", "ID_SKILL_specialAttack1WarriorDesc", 0.0f, 0.0f, 1.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack1Archer, "ID_SKILL_specialAttack1Archer", "ID_SKILL_specialAttack1ArcherDesc", 0.0f, 0.0f, 2.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack1Mage, "ID_SKILL_specialAttack1Mage", "ID_SKILL_specialAttack1MageDesc", 0.0f, 0.0f, 3.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Warrior, "ID_SKILL_specialAttack2Warrior", "ID_SKILL_specialAttack2WarriorDesc", 10.0f, 10.0f, 1.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Archer, "ID_SKILL_specialAttack2Archer", "ID_SKILL_specialAttack2ArcherDesc", 10.0f, 10.0f, 2.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Mage, "ID_SKILL_specialAttack2Mage", "ID_SKILL_specialAttack2MageDesc", 10.0f, 10.0f, 3.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::BigChestsChance, "ID_SKILL_bigChestsChance", "ID_SKILL_bigChestsChanceDesc", 10.0f, 10.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::HealthPointsRegen, "ID_SKILL_healthPointsRegen", "ID_SKILL_healthPointsRegenDesc", 20.0f, 20.0f, 1.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::LifeSteal, "ID_SKILL_lifeSteal", "ID_SKILL_lifeStealDesc", 20.0f, 20.0f, 3.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::Slow, "ID_SKILL_slow", "ID_SKILL_slowDesc", 20.0f, 20.0f, 2.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::NormalChestOpenTimeReduction, "ID_SKILL_normalChestOTR", "ID_SKILL_normalChestOTRDesc", 20.0f, 20.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::CooldownReduction, "ID_SKILL_cooldownReduction", "ID_SKILL_cooldownReductionDesc", 30.0f, 30.0f, 3.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::Bleeding, "ID_SKILL_bleeding", "ID_SKILL_bleedingDesc", 30.0f, 30.0f, 1.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::MovementSpeed, "ID_SKILL_movementSpeed", "ID_SKILL_movementSpeedDesc", 30.0f, 30.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::BigChestOpenTimeReduction, "ID_SKILL_bigChestOTR", "ID_SKILL_bigChestOTRDesc", 30.0f, 30.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::StunChance, "ID_SKILL_stunChance", "ID_SKILL_stunChanceDesc", 40.0f, 40.0f, 2.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::AttackSpeed, "ID_SKILL_attackSpeed", "ID_SKILL_attackSpeedDesc", 40.0f, 40.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::GoodSeller, "ID_SKILL_goodSeller", "ID_SKILL_goodSellerDesc", 40.0f, 40.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::ChanceForUniqueItems, "ID_SKILL_chanceForUniqueItems", "ID_SKILL_chanceForUniqueItemsDesc", 50.0f, 50.0f, 0.0f, {{{0.0f, 1.0f}, {0.0f, 2.0f}, {0.0f, 3.0f}}}},
    {EnumSkills::PercentageDamageBonus, "ID_SKILL_percentageDamageBonus", "ID_SKILL_percentageDamageBonusDesc", 0.0f, 70.0f, 0.0f, {{{10.0f, 10.0f}, {20.0f, 10.0f}, {30.0f, 10.0f}}}},
    {EnumSkills::PercentageHealthPointsBonus, "ID_SKILL_percentagePointsBonus", "ID_SKILL_percentagePointsBonusDesc", 0.0f, 70.0f, 0.0f, {{{10.0f, 10.0f}, {20.0f, 10.0f}, {30.0f, 10.0f}}}},
    {EnumSkills::SpecialAttack1Assassin, "ID_SKILL_specialAttack1Assassin", "ID_SKILL_specialAttack1AssassinDesc", 0.0f, 0.0f, 4.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Assassin, "ID_SKILL_specialAttack2Assassin", "ID_SKILL_specialAttack2AssassinDesc", 0.0f, 0.0f, 4.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack1Reaper, "ID_SKILL_specialAttack1Reaper", "ID_SKILL_specialAttack1ReaperDesc", 0.0f, 0.0f, 5.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Reaper, "ID_SKILL_specialAttack2Reaper", "ID_SKILL_specialAttack2ReaperDesc", 0.0f, 0.0f, 5.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack1Spearman, "ID_SKILL_specialAttack1Spearman", "ID_SKILL_specialAttack1SpearmanDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Spearman, "ID_SKILL_specialAttack2Spearman", "ID_SKILL_specialAttack2SpearmanDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::DamageReduction, "ID_SKILL_percentageDamageReduction", "ID_SKILL_percentageDamageReductionDesc", 70.0f, 70.0f, 0.0f, {{{0.02f, 5.0f}, {0.02f, 5.0f}, {0.02f, 5.0f}}}},
    {EnumSkills::DodgeChance, "ID_SKILL_percentageDodgeChanceBonus", "ID_SKILL_percentageDodgeChanceBonus", 70.0f, 70.0f, 0.0f, {{{0.01f, 5.0f}, {0.01f, 5.0f}, {0.01f, 5.0f}}}},
    {EnumSkills::ImmobilityTimeReduction, "ID_SKILL_percentageImmobilityTimeReductionBonus", "ID_SKILL_percentageImmobilityTimeReductionBonusDesc", 70.0f, 70.0f, 0.0f, {{{0.01f, 5.0f}, {0.01f, 5.0f}, {0.01f, 5.0f}}}},
    {EnumSkills::GoodSmelter, "ID_SKILL_goodSmelter", "ID_SKILL_goodSmelterDesc", 70.0f, 70.0f, 0.0f, {{{0.03f, 5.0f}, {0.03f, 5.0f}, {0.03f, 5.0f}}}},
    {EnumSkills::DamageBonusEnchants, "ID_SKILL_percentageDamageBonusEnchants", "ID_SKILL_percentageDamageBonusEnchantsDesc", 70.0f, 70.0f, 0.0f, {{{0.5f, 20.0f}, {0.5f, 20.0f}, {0.5f, 20.0f}}}},
    {EnumSkills::UpgradeCostReduction, "ID_SKILL_upgradeCostReduction", "ID_SKILL_upgradeCostReductionDesc", 70.0f, 80000.0f, 0.0f, {{{0.1f, 1000.0f}, {0.1f, 1000.0f}, {0.1f, 1000.0f}}}},
    {EnumSkills::ExtraTokens, "ID_SKILL_upgradeExtraTokens", "ID_SKILL_upgradeExtraTokensDesc", 70.0f, 80000.0f, 0.0f, {{{5.0f, 2500.0f}, {5.0f, 2500.0f}, {5.0f, 2500.0f}}}},
    {EnumSkills::ExtraRefillTokens, "ID_SKILL_upgradeExtraRefillTokens", "ID_SKILL_upgradeExtraRefillTokensDesc", 70.0f, 80000.0f, 0.0f, {{{5.0f, 2500.0f}, {5.0f, 2500.0f}, {5.0f, 2500.0f}}}},
    {EnumSkills::SpecialAttack1Paladin, "ID_SKILL_specialAttack1Paladin", "ID_SKILL_specialAttack1PaladinDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Paladin, "ID_SKILL_specialAttack2Paladin", "ID_SKILL_specialAttack2PaladinDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::EventDMG, "ID_SKILL_eventDMG", "ID_SKILL_eventDMGDesc", 70.0f, 80000.0f, 0.0f, {{{1.0f, 25000.0f}, {1.0f, 25000.0f}, {1.0f, 25000.0f}}}},
    {EnumSkills::EventHP, "ID_SKILL_eventHP", "ID_SKILL_eventHPDesc", 70.0f, 80000.0f, 0.0f, {{{1.0f, 25000.0f}, {1.0f, 25000.0f}, {1.0f, 25000.0f}}}},
    {EnumSkills::SpecialAttack1Shinobi, "ID_SKILL_specialAttack1Shinobi", "ID_SKILL_specialAttack1ShinobiDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
    {EnumSkills::SpecialAttack2Shinobi, "ID_SKILL_specialAttack2Shinobi", "ID_SKILL_specialAttack2ShinobiDesc", 0.0f, 0.0f, 6.0f, {{{1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}}},
};
// Stops the build when a skill is added to the enum without a row here. It compares counts only:
// two rows for one skill would pass, and the later one would win in the constructor.
static_assert(std::size(kBuiltIn) == static_cast<size_t>(EnumSkills::Count));

// The skills whose level limit is a remote value; every other skill stops at 3.
struct RemoteLimit {
  EnumSkills skill;
  const char* key;
  int32_t fallback;
};
// The two percentage skills are absent because GetSkillLevelLimit reads their limits through
// accessors of their own before it searches this list.
constexpr RemoteLimit kRemoteLimits[] = {
    {EnumSkills::DamageReduction, "_GAME_SKILL_LIMIT_DAMAGE_REDUCTION", 100},
    {EnumSkills::DodgeChance, "_GAME_SKILL_LIMIT_DODGE_CHANCE", 100},
    {EnumSkills::ImmobilityTimeReduction, "_GAME_SKILL_LIMIT_IMMOBILITY_TIME_REDUCTION", 100},
    {EnumSkills::GoodSmelter, "_GAME_SKILL_LIMIT_GOOD_SMELTER", 1000},
    {EnumSkills::DamageBonusEnchants, "_GAME_SKILL_LIMIT_DAMAGE_BONUS_ENCHANTS", 1000},
    {EnumSkills::UpgradeCostReduction, "_GAME_SKILL_LIMIT_UPGRADE_COST", 500},
    {EnumSkills::ExtraTokens, "_GAME_SKILL_LIMIT_EXTRA_TOKENS", 4000},
    {EnumSkills::ExtraRefillTokens, "_GAME_SKILL_LIMIT_EXTRA_REFILL_TOKENS", 200},
    {EnumSkills::EventDMG, "_GAME_SKILL_LIMIT_EVENT_DMG", 10},
    {EnumSkills::EventHP, "_GAME_SKILL_LIMIT_EVENT_HP", 10},
};

// Narrower than IsPerPointSkill: it picks out the two skills whose point limit is the level limit
// itself, not multiplied by a cost.
bool IsPercentageSkill(EnumSkills skill) {
  return skill == EnumSkills::PercentageDamageBonus || skill == EnumSkills::PercentageHealthPointsBonus;
}

// Static, because callers receive references to the record or its strings, which must outlive the
// call. Its level rows 1 to 3 exist and hold zeros.
const ValuesSkillsData& EmptyRecord() {
  static const ValuesSkillsData empty;
  return empty;
}

}  // namespace

Skills* Skills::Instance() { return CalculatorComponent<Skills>(); }

Skills::Skills() {
  for (const BuiltInSkill& row : kBuiltIn) {
    // The index operator creates the record on first use, so after the loop each skill of the
    // table has an entry for the balance document to overwrite.
    ValuesSkillsData& data = skillsData[row.skill];
    data.locKeyFullName = row.name;
    data.locKeyDesc = row.desc;
    data.arenaToUnlock = row.arena;
    data.skillPointsToUnlock = row.points;
    data.characterID = row.classId;
    // Levels count from 1 and the array from 0, so level 3 takes levels[2].
    for (int32_t level = 1; level <= 3; ++level) data.levelsData[level] = row.levels[level - 1];
  }
}

// A range test on the enum order: a skill inserted between these two would silently become a
// scaled one. Bonuses of this kind are stored as fractions, which the bonus methods multiply by
// 100.
bool Skills::IsPerPointScaledSkill(EnumSkills skill) {
  return skill >= EnumSkills::DamageReduction && skill <= EnumSkills::UpgradeCostReduction;
}

// Listed by name because these skills are not contiguous in the enum. Their bonus is used as
// stored, without the factor of 100, so a new per-point skill has to be added here or fall in the
// scaled range; otherwise it is treated as a three-level skill.
bool Skills::IsPerPointSkill(EnumSkills skill) {
  switch (skill) {
    case EnumSkills::PercentageDamageBonus:
    case EnumSkills::PercentageHealthPointsBonus:
    case EnumSkills::ExtraTokens:
    case EnumSkills::ExtraRefillTokens:
    case EnumSkills::EventDMG:
    case EnumSkills::EventHP:
      return true;
    default:
      return false;
  }
}

bool Skills::UsesLevelOneRowOnly(EnumSkills skill) { return IsPerPointScaledSkill(skill) || IsPerPointSkill(skill); }

// The reference points into skillsData, so later overwrites of the record show through it, and it
// must not be kept across an erase of that entry.
const ValuesSkillsData& Skills::GetSkillsData(EnumSkills skill) const {
  auto it = skillsData.find(skill);
  return it == skillsData.end() ? EmptyRecord() : it->second;
}

ValuesPerLevel Skills::GetLevelsDataForSkill(EnumSkills skill, int32_t level) const {
  const auto& levels = GetSkillsData(skill).levelsData;
  auto it = levels.find(level);
  return it == levels.end() ? ValuesPerLevel{} : it->second;
}

const std::string& Skills::GetSkillLocalizeKeyName(EnumSkills skill) const { return GetSkillsData(skill).locKeyFullName; }

const std::string& Skills::GetSkillLocalizeKeyDescription(EnumSkills skill) const {
  return GetSkillsData(skill).locKeyDesc;
}

// Truncated for callers that want a whole number; CheckIfCanBeUpgraded compares the untruncated
// value. With a threshold of 10.5 this answers 10, while unlocking takes 11 spent points.
int32_t Skills::GetSkillPointsThresholdToUnlock(EnumSkills skill) const {
  return BalanceMath::Trunc(GetSkillsData(skill).skillPointsToUnlock);
}

// The answer is a number of levels, not points; GetSkillPointsLimit converts it.
int32_t Skills::GetSkillLevelLimit(EnumSkills skill) const {
  if (skill == EnumSkills::PercentageDamageBonus) return PM_RemoteParameters::SKILL_LEVEL_LIMIT__DMG();
  if (skill == EnumSkills::PercentageHealthPointsBonus) return PM_RemoteParameters::SKILL_LEVEL_LIMIT__HEALTH();
  for (const RemoteLimit& limit : kRemoteLimits)
    if (limit.skill == skill) return PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(limit.key, limit.fallback);
  return 3;
}

int32_t Skills::GetSkillPointsLimit(EnumSkills skill) const {
  // The two percentage skills count one point per level step.
  if (IsPercentageSkill(skill)) return GetSkillLevelLimit(skill);
  if (UsesLevelOneRowOnly(skill)) {
    // The points that buy the last allowed level: limit times price. With the built-in values,
    // ExtraTokens gives 4000 * 2500 = 10,000,000. The product is formed in 64 bits because both
    // factors can be replaced by outside data, and is then saturated to the int range.
    const int64_t limit = static_cast<int64_t>(GetSkillLevelLimit(skill)) *
                          BalanceMath::Trunc(GetLevelsDataForSkill(skill, 1).cost);
    return BalanceMath::SaturatingToInt(static_cast<double>(limit));
  }
  // Three-level skills pay for each level separately, so the limit is the sum of the rows.
  // DamageBonus costs 1 + 2 + 3 = 6, which is also the total at which GetSkillLevel answers 3.
  float sum = 0;
  for (int32_t level = 1; level <= 3; ++level) sum += GetLevelsDataForSkill(skill, level).cost;
  return BalanceMath::Trunc(sum);
}

// The per-point kinds have one price, so the level argument is ignored for them.
int32_t Skills::GetSkillCost(EnumSkills skill, int32_t level) const {
  return BalanceMath::Trunc(GetLevelsDataForSkill(skill, UsesLevelOneRowOnly(skill) ? 1 : level).cost);
}

int32_t Skills::GetSkillLevel(EnumSkills skill, int32_t pointsAdded) const {
  if (UsesLevelOneRowOnly(skill)) {
    // Only whole levels count here: DodgeChance at 5 points a level turns 23 points into 4.6 and
    // answers 4. The result is not capped by GetSkillLevelLimit.
    const float cost = GetLevelsDataForSkill(skill, 1).cost;
    // A table without a price has no levels to reach (and nothing to divide by).
    if (cost == 0) return 0;
    return BalanceMath::Trunc(static_cast<float>(pointsAdded) / cost);
  }
  // The sums are in 64 bits so that large costs cannot overflow. The thresholds are cumulative and
  // tested from the top down: for DamageBonus they are 1, 3 and 6, so 4 points give level 2.
  // Testing the lowest first would stop at level 1.
  const int64_t c1 = GetSkillCost(skill, 1);
  const int64_t c2 = GetSkillCost(skill, 2);
  const int64_t c3 = GetSkillCost(skill, 3);
  if (pointsAdded >= c1 + c2 + c3) return 3;
  if (pointsAdded >= c1 + c2) return 2;
  if (pointsAdded >= c1) return 1;
  return 0;
}

int32_t Skills::GetSkillBonusByPoints(EnumSkills skill, int32_t pointsAdded) const {
  if (UsesLevelOneRowOnly(skill)) {
    const ValuesPerLevel first = GetLevelsDataForSkill(skill, 1);
    if (first.cost == 0) return 0;
    // A partial level counts in proportion.
    const float levels = static_cast<float>(pointsAdded) / first.cost;
    // DamageReduction with 13 points: 13 / 5 = 2.6 levels, 0.02 * 100 * 2.6 = 5.2, answered as 5.
    // GetSkillBonusByLevel for the 2 whole levels answers 4, so the two methods are not
    // interchangeable.
    if (IsPerPointScaledSkill(skill)) return BalanceMath::Trunc(first.skillBonus * 100.0f * levels);
    // PercentageDamageBonus with 25 points: 25 / 10 = 2.5 levels at a bonus of 10 each, which
    // gives 25.
    return BalanceMath::Trunc(first.skillBonus * levels);
  }
  // Points between two levels add nothing for a three-level skill, and a row holds the whole bonus
  // of its level, not an increment: DamageBonus with 4 points is at level 2 and answers 10, not 5
  // + 10.
  const int32_t level = GetSkillLevel(skill, pointsAdded);
  if (level < 1) return 0;
  return BalanceMath::Trunc(GetLevelsDataForSkill(skill, level).skillBonus);
}

int32_t Skills::GetSkillBonusByLevel(EnumSkills skill, int32_t level) const {
  // Read before the kind is known; the three-level branch at the end does not use it and takes the
  // row of the asked level.
  const float first = GetLevelsDataForSkill(skill, 1).skillBonus;
  if (IsPerPointScaledSkill(skill)) return BalanceMath::Trunc(first * 100.0f * static_cast<float>(level));
  // The bonus is truncated before it is multiplied, unlike in GetSkillBonusByPoints: a stored 2.5
  // at level 3 gives 2 * 3 = 6. The product is formed as a double, so a large level saturates
  // instead of overflowing.
  if (IsPerPointSkill(skill))
    return BalanceMath::SaturatingToInt(static_cast<double>(BalanceMath::Trunc(first)) * level);
  if (level < 1) return 0;
  return BalanceMath::Trunc(GetLevelsDataForSkill(skill, level).skillBonus);
}

// Tests the unlock thresholds only; the skill's level limit, its class and the points still
// available are not looked at. A skill outside the table has zero thresholds.
bool Skills::CheckIfCanBeUpgraded(EnumSkills skill) const {
  const ValuesSkillsData& data = GetSkillsData(skill);
  const SkillsManager* manager = SkillsManager::Instance();
  // Without a manager the player counts as having spent nothing, so only skills with a points
  // threshold of 0 or less can pass.
  const int32_t spentPassive = manager ? manager->GetSkillPointsSpentPassive() : 0;
  return data.arenaToUnlock <= static_cast<float>(StoryManager::LastPassedLevelMain_ForRewards()) &&
         data.skillPointsToUnlock <= static_cast<float>(spentPassive);
}

bool Skills::CheckSkillForClass(EnumSkills skill, EnumClass enumClass) const {
  const float id = GetSkillsData(skill).characterID;
  // Tested before the switch, so a skill for everyone also fits the classes that the switch
  // rejects. A skill outside the table has the empty record's 0 and passes here too.
  if (id == 0) return true;
  float classId = 0;
  switch (enumClass) {
    case EnumClass::WeaponShield: classId = 1; break;
    case EnumClass::Archer: classId = 2; break;
    case EnumClass::Mage: classId = 3; break;
    default: return false;
  }
  // Exact float comparison works because small whole numbers are represented exactly; a fractional
  // id would match no class.
  return id == classId;
}

}  // namespace Quenthal::GMCalculator
