/*
 * Checks the skill table and the arithmetic built on it: levels and bonuses from spent points,
 * prices, limits, class restrictions and unlock conditions. The tests read and edit one shared
 * Skills instance through the fixture's reference, and remote keys written to the fake change its
 * limits from the next call on. Three-level skills add up a separate price per level, while
 * per-point skills divide the points by the price in their level 1 row. The unlock test also needs
 * a cloud save and a SkillsManager, which it builds itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

#include "balance/calculator/Skills.h"
#include "balance/skills/SkillsManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/core/RunWide.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using GMCalculator::Skills;
using S = EnumSkills;

// Members are built in declaration order, so the engine host and the remote fake exist before
// Instance() is called for the reference. Keep skills last.
class SkillTable : public ::testing::Test {
 protected:
  // GoogleTest calls this before the members are destroyed, so the reset still runs with the host
  // and the remote fake alive.
  void TearDown() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  Testing::RemoteParametersFake remote;
  Skills& skills = *Skills::Instance();
};

TEST_F(SkillTable, LivesOnTheCalculatorObjectWithEverySkill) {
  EXPECT_EQ(skills.GetGameObject()->Name(), "GameMechanicsCalculator");
  EXPECT_EQ(skills.skillsData.size(), 43u);
  for (const auto& [skill, data] : skills.skillsData) EXPECT_EQ(data.levelsData.size(), 3u) << EnumName(skill);
}

// Ties single cells to their accessors: the threshold getter returns the row's 80000 as a whole
// number, and the level argument is the row's key, counted from 1.
TEST_F(SkillTable, ShippedCellsAndKeys) {
  const auto& reduction = skills.GetSkillsData(S::UpgradeCostReduction);
  EXPECT_EQ(reduction.skillPointsToUnlock, 80000.0f);
  EXPECT_EQ(reduction.arenaToUnlock, 70.0f);
  EXPECT_EQ(skills.GetLevelsDataForSkill(S::UpgradeCostReduction, 1).skillBonus, 0.1f);
  EXPECT_EQ(skills.GetLevelsDataForSkill(S::UpgradeCostReduction, 1).cost, 1000.0f);
  EXPECT_EQ(skills.GetSkillPointsThresholdToUnlock(S::UpgradeCostReduction), 80000);
  EXPECT_EQ(skills.GetSkillsData(S::SpecialAttack1Paladin).characterID, 6.0f);
  EXPECT_EQ(skills.GetLevelsDataForSkill(S::HealthPointsBonus, 3).skillBonus, 150.0f);

  const std::tuple<S, const char*, const char*> keys[] = {
      {S::PercentageHealthPointsBonus, "ID_SKILL_percentagePointsBonus", "ID_SKILL_percentagePointsBonusDesc"},
      {S::NormalChestOpenTimeReduction, "ID_SKILL_normalChestOTR", "ID_SKILL_normalChestOTRDesc"},
      // The one skill whose description key is its name key.
      {S::DodgeChance, "ID_SKILL_percentageDodgeChanceBonus", "ID_SKILL_percentageDodgeChanceBonus"},
      {S::SpecialAttack2Shinobi, "ID_SKILL_specialAttack2Shinobi", "ID_SKILL_specialAttack2ShinobiDesc"},
  };
  for (auto [skill, name, desc] : keys) {
    EXPECT_EQ(skills.GetSkillLocalizeKeyName(skill), name);
    EXPECT_EQ(skills.GetSkillLocalizeKeyDescription(skill), desc);
  }
}

// DamageBonus reaches its levels at 1, 1 + 2 = 3 and 3 + 3 = 6 points, so 5 points stay at level 2
// and 600 add nothing past level 3. UpgradeCostReduction costs 1000 a level and gives 0.1, so 2500
// points are level 2, but the bonus is 2.5 * 0.1 * 100 = 25.
TEST_F(SkillTable, LevelsAndBonusesOfEachKind) {
  struct Case {
    S skill;
    int points, level, bonus;
  } const cases[] = {
      // three-level: 1, 2, 3 points per level
      {S::DamageBonus, 0, 0, 0},
      {S::DamageBonus, 1, 1, 5},
      {S::DamageBonus, 5, 2, 10},
      {S::DamageBonus, 6, 3, 15},
      {S::DamageBonus, 600, 3, 15},
      // per-point: a half level counts for the bonus, not the level
      {S::PercentageDamageBonus, 25, 2, 25},
      {S::PercentageDamageBonus, 0, 0, 0},
      {S::EventDMG, 60000, 2, 2},
      // per-point scaled by 100
      {S::DamageReduction, 12, 2, 4},
      {S::DodgeChance, 5, 1, 1},
      {S::UpgradeCostReduction, 2500, 2, 25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skills.GetSkillLevel(c.skill, c.points), c.level) << EnumName(c.skill) << " " << c.points;
    EXPECT_EQ(skills.GetSkillBonusByPoints(c.skill, c.points), c.bonus) << EnumName(c.skill) << " " << c.points;
  }

  // The bonus by level needs no points: DamageReduction gives 2 a level, so level 3 is 6. Levels
  // of 0 and below give 0 instead of reading a missing row.
  const std::tuple<S, int, int> byLevel[] = {
      {S::DamageReduction, 3, 6}, {S::DamageBonusEnchants, 2, 100}, {S::PercentageDamageBonus, 7, 70},
      {S::DamageBonus, 2, 10},    {S::DamageBonus, 0, 0},           {S::DamageBonus, -1, 0},
  };
  for (auto [skill, level, bonus] : byLevel)
    EXPECT_EQ(skills.GetSkillBonusByLevel(skill, level), bonus) << EnumName(skill) << " " << level;
}

// ExtraTokens costs 2500 at level 3 and at level 9 alike, because a per-point skill has one price
// for any level.
TEST_F(SkillTable, CostsUseTheLevelOneRowForPerPointSkills) {
  const std::tuple<S, int, int> cases[] = {
      {S::ExtraTokens, 3, 2500}, {S::ExtraTokens, 9, 2500}, {S::PercentageDamageBonus, 7, 10},
      {S::DamageBonus, 2, 2},    {S::DamageBonus, 3, 3},
      // A three-level skill has no row past 3 or below 1.
      {S::DamageBonus, 4, 0},    {S::DamageBonus, 0, 0},
  };
  for (auto [skill, level, cost] : cases) EXPECT_EQ(skills.GetSkillCost(skill, level), cost) << EnumName(skill) << level;
}

// The price divides the spent points, so a price of 0 has to give 0 before the division. Both
// per-point kinds are covered, the plain one and the one scaled by 100, and the points limit drops
// to 0 as well.
TEST_F(SkillTable, APerPointSkillWithoutAPriceHasNoLevelsNorBonus) {
  skills.skillsData[S::PercentageDamageBonus].levelsData[1].cost = 0;
  EXPECT_EQ(skills.GetSkillLevel(S::PercentageDamageBonus, 40), 0);
  EXPECT_EQ(skills.GetSkillBonusByPoints(S::PercentageDamageBonus, 40), 0);
  skills.skillsData[S::DamageReduction].levelsData[1].cost = 0;
  EXPECT_EQ(skills.GetSkillLevel(S::DamageReduction, 40), 0);
  EXPECT_EQ(skills.GetSkillBonusByPoints(S::DamageReduction, 40), 0);
  EXPECT_EQ(skills.GetSkillPointsLimit(S::DamageReduction), 0);
}

// A three-level skill is limited by its own prices, 1 + 2 + 3 = 6 points. UpgradeCostReduction
// multiplies its level limit by its price, 500 * 1000, whereas PercentageDamageBonus and
// PercentageHealthPointsBonus use the same number for levels and points.
TEST_F(SkillTable, LimitsFollowTheirRemoteKeys) {
  const std::tuple<S, int, int> defaults[] = {
      // skill, level limit, points limit
      {S::DamageBonus, 3, 6},
      {S::SpecialAttack1Warrior, 3, 6},
      {S::PercentageDamageBonus, 500, 500},
      {S::PercentageHealthPointsBonus, 2500, 2500},
      {S::UpgradeCostReduction, 500, 500 * 1000},
      {S::ExtraTokens, 4000, 4000 * 2500},
      {S::DamageBonusEnchants, 1000, 1000 * 20},
      {S::EventHP, 10, 250000},
  };
  for (auto [skill, levels, points] : defaults) {
    EXPECT_EQ(skills.GetSkillLevelLimit(skill), levels) << EnumName(skill);
    EXPECT_EQ(skills.GetSkillPointsLimit(skill), points) << EnumName(skill);
  }
  remote.remote["_GAME_SKILL_LEVEL_LIMIT__DMG"] = "40";
  remote.remote["_GAME_SKILL_LIMIT_DODGE_CHANCE"] = "7";
  // The limit of 40 is taken as points, not multiplied by the price of 10 a level. DodgeChance
  // below does multiply: 7 levels at 5 points are 35.
  EXPECT_EQ(skills.GetSkillPointsLimit(S::PercentageDamageBonus), 40);
  EXPECT_EQ(skills.GetSkillLevelLimit(S::DodgeChance), 7);
  EXPECT_EQ(skills.GetSkillPointsLimit(S::DodgeChance), 35);
  // A product past the int range is held at its end.
  remote.remote["_GAME_SKILL_LIMIT_EXTRA_TOKENS"] = "2000000000";
  // 2000000000 * 2500 is far beyond 32 bits, so the product has to be formed in a wider type
  // before it is clamped.
  EXPECT_EQ(skills.GetSkillPointsLimit(S::ExtraTokens), std::numeric_limits<int32_t>::max());
}

TEST_F(SkillTable, ClassChecks) {
  const std::tuple<S, EnumClass, bool> cases[] = {
      {S::LifeSteal, EnumClass::Mage, true},
      {S::LifeSteal, EnumClass::WeaponShield, false},
      {S::GoodSeller, EnumClass::Shinobi, true},
      {S::SpecialAttack1Warrior, EnumClass::WeaponShield, true},
      {S::Slow, EnumClass::Archer, true},
      // The table's ids 4 to 6 match no class, not even their own.
      {S::SpecialAttack1Assassin, EnumClass::Assassin, false},
      {S::SpecialAttack1Paladin, EnumClass::Paladin, false},
  };
  for (auto [skill, cls, expected] : cases)
    EXPECT_EQ(skills.CheckSkillForClass(skill, cls), expected) << EnumName(skill) << " " << EnumName(cls);
}

// BigChestsChance opens at reward level 10 with 10 passive points spent. The first check has 9
// passive and 6 active points, 15 together, and is still refused.
TEST_F(SkillTable, UnlockNeedsTheRewardLevelAndPassivePointsSpent) {
  Testing::CloudSaveCore cloud{host};  // the reward level lives in the save
  auto* manager = Engine::GameObject::Create("Skills")->AddComponent<SkillsManager>();
  manager->CreateDefaultSkills();
  Quenthal::Testing::SetRewardLevel(10);
  manager->skillPointsAdded[S::DamageBonus] = 9;
  // Active points do not count toward the threshold.
  manager->skillPointsAdded[S::SpecialAttack1Warrior] = 6;
  EXPECT_FALSE(skills.CheckIfCanBeUpgraded(S::BigChestsChance));
  manager->skillPointsAdded[S::DamageBonus] = 10;
  EXPECT_TRUE(skills.CheckIfCanBeUpgraded(S::BigChestsChance));
  // The 10 points stay in place, so this refusal comes from the reward level alone. DamageBonus
  // can still be upgraded at the same level.
  Quenthal::Testing::SetRewardLevel(9);
  EXPECT_FALSE(skills.CheckIfCanBeUpgraded(S::BigChestsChance));
  EXPECT_TRUE(skills.CheckIfCanBeUpgraded(S::DamageBonus));
}

}  // namespace
}  // namespace Quenthal
