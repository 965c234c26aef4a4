#pragma once
// The balance data of the 43 player skills: names, unlock thresholds, the
// class each belongs to, level costs and bonuses, and the level and point
// limits. A component of the calculator object, reached through Instance;
// it starts with the built-in table and the balance document overwrites the
// values of the skills it lists.
//
// Three kinds, fixed by index: per-point skills scaled by 100 (29 to 34),
// per-point skills (21, 22, 35, 36, 39, 40), both using only the level-1 row,
// and three-level skills (the rest). Float-to-int conversions truncate toward
// zero. A per-point skill whose level-1 cost is 0 has level 0 and bonus 0; a
// three-level skill asked for a level outside 1 to 3 answers a zero row.
// Remote limits are read at each call. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkills.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::GMCalculator {

struct ValuesPerLevel {
  float skillBonus = 0;
  float cost = 0;
  bool operator==(const ValuesPerLevel&) const = default;
};

struct ValuesSkillsData {
  std::string locKeyFullName;
  std::string locKeyDesc;
  // The reward level the player must have reached.
  float arenaToUnlock = 0;
  // Points the player must have spent on passive skills.
  float skillPointsToUnlock = 0;
  // 0 every class, 1 WeaponShield, 2 Archer, 3 Mage; the table's 4 to 6
  // match no class.
  float characterID = 0;
  // Rows of levels 1, 2 and 3.
  std::map<int32_t, ValuesPerLevel> levelsData{{1, {}}, {2, {}}, {3, {}}};
  bool operator==(const ValuesSkillsData&) const = default;
};

class Skills : public Engine::Behaviour, public ::Engine::SceneSingleton<Skills, ::Engine::Registration::WhenFound> {
 public:
  static Skills* Instance();

  Skills();

  // All 43 skills from creation on.
  std::map<EnumSkills, ValuesSkillsData> skillsData;

  static bool IsPerPointScaledSkill(EnumSkills skill);
  static bool IsPerPointSkill(EnumSkills skill);
  // Either per-point kind.
  static bool UsesLevelOneRowOnly(EnumSkills skill);

  // A skill outside the table answers an empty record.
  const ValuesSkillsData& GetSkillsData(EnumSkills skill) const;
  // The row of a level; a zero row for a level the record lacks.
  ValuesPerLevel GetLevelsDataForSkill(EnumSkills skill, int32_t level) const;
  const std::string& GetSkillLocalizeKeyName(EnumSkills skill) const;
  const std::string& GetSkillLocalizeKeyDescription(EnumSkills skill) const;
  int32_t GetSkillPointsThresholdToUnlock(EnumSkills skill) const;
  int32_t GetSkillLevelLimit(EnumSkills skill) const;
  int32_t GetSkillPointsLimit(EnumSkills skill) const;
  int32_t GetSkillCost(EnumSkills skill, int32_t level) const;
  int32_t GetSkillLevel(EnumSkills skill, int32_t pointsAdded) const;
  int32_t GetSkillBonusByPoints(EnumSkills skill, int32_t pointsAdded) const;
  int32_t GetSkillBonusByLevel(EnumSkills skill, int32_t level) const;
  // Unlocked: the reward level and the points spent on passive skills reach
  // the skill's thresholds.
  bool CheckIfCanBeUpgraded(EnumSkills skill) const;
  bool CheckSkillForClass(EnumSkills skill, EnumClass enumClass) const;

 private:
};

}  // namespace Quenthal::GMCalculator
