#pragma once
// The player's allocation of skill points over the 43 player skills, kept
// in the save entry "json_AllSkills" ({"0":3,"1":0,...,"42":0}, members in
// that order, no spaces), and the one integer bonus per skill derived from
// it by the skill table. The free balance is SharedManager::skillPoints:
// every spend takes from it and every reset gives back to it.
//
// Rules it keeps:
//   - After the first LoadSkillPoints every map holds all 43 skills.
//   - A count of -1 marks a locked skill: the spent sums and the refunds
//     leave it alone; only GetUseSkillPoints adds it.
//   - A save entry that is not an object, or a member that is missing or not
//     a whole number, reads as 0 with an error line; nothing of it is lost
//     beyond that skill.
// Instance is the component created last (never cleared while it lives).
// Main thread.

#include <cstdint>
#include <map>

#include "app/save/SavedRange.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkills.h"
#include "combat/records/EnumSkillType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/json/JsonValue.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SkillsManager : public Engine::Behaviour, public ::Engine::SceneSingleton<SkillsManager> {
 public:
  static constexpr const char* SaveKey = "json_AllSkills";
  // While on, a percentage skill's points that are no whole number of its
  // level price go back to the free balance when loaded.
  static constexpr const char* FixSkillsKey = "_GAME_FIX_SKILLS";
  // The saved free balance's range; the endgame translation may leave it below 0.
  static constexpr SavedRange<int32_t> FreeSkillPointsRange{-1'000'000'000, 1'000'000'000};

  SkillsManager();
  ~SkillsManager() override;

  std::map<EnumSkills, int32_t> skillBonus;
  // The save mirror: members named by skill index, in the order read, then
  // those added.
  Engine::JsonValue skillPointsAddedForSerialize = Engine::JsonValue::MakeObject();
  std::map<EnumSkills, int32_t> skillPointsAdded;
  // Set to -1 by the resets and whenever the free balance is written.
  int32_t allSkillPointsFromLevels = -1;
  // The free skill points, saved at once on the device and in the cloud
  // (SharedManager::skillPoints reads them here); a write marks the live
  // manager's total from levels as stale.
  static int32_t FreeSkillPoints();
  static void SetFreeSkillPoints(int32_t points);

  void LoadSkillPoints();
  void SaveSkillPoints();
  // All 43 skills at 0 points, not saved.
  void CreateDefaultSkills();
  void SetBunusesInSkills();

  float GetSkillBonus(EnumSkills skill) const;
  float GetSkillBonus(EnumSkillType type, EnumClass enumClass) const;
  float GetSkillBonus(EnumSkills skill, EnumClass enumClass) const;
  int32_t GetSkillPointsCost(EnumSkills enumSkill, int32_t level) const;
  int32_t GetSkillPointsSpentOnSkill(EnumSkills skill) const;
  // Every count, negatives included.
  int32_t GetUseSkillPoints() const;
  int32_t GetSkillPointsSpentCumulative() const;
  int32_t GetSkillPointsSpentActive() const;
  int32_t GetSkillPointsSpentPassive() const;

  // Spends the price of `currentLevel`, the level being reached; the caller
  // has checked the limit and the balance.
  void UpgradeSkillToNextLevel(EnumSkills enumSkill, int32_t currentLevel);

  void ResetSkillPoints();
  void ResetSkillPointsActive();
  void ResetSkillPointsPassive();
  // Refunds the two percentage skills.
  void ResetSkillPointsEndless();
  // The group's positive counts to 0: no refund, no save.
  void ResetActiveSkills();
  void ResetPassiveSkills();
  // Locked skills that the table now unlocks go to 0.
  void CheckAllIfCanBeUpgraded();

  // The 16 special attacks.
  static bool CheckForCharacterSkill(EnumSkills skill);
  // Fighter skill type to level for every skill with points; skills without
  // a fighter counterpart share the Count entry (the last one wins).
  std::map<EnumSkillType, int32_t> GetAllSkills(EnumClass enumClass) const;
  static EnumSkills TranslateEnumSkillType(EnumSkillType type);
  static EnumSkillType TranslateEnumSkills(EnumSkills skill);

  // Raised when a skill that changes chest odds or refill times changed, and
  // when the allocation was reset (a skills screen redraws every entry). The
  // chest manager and the skills screen, which live above the rules, add
  // their handlers while they exist.
  static inline Engine::Event<> ChestSkillsChanged;
  static inline Engine::Event<> SkillsReset;

 private:
  void SetPoints(EnumSkills skill, int32_t points);
  void RefreshBonus(EnumSkills skill);
  void AddToFreeBalance(int32_t points);
  // Sets positive counts of one group (or both) to 0 in both maps.
  void ClearGroup(bool active, bool passive);
  static void RefreshSkillsScreen();
  static void RefreshChests();

};

}  // namespace Quenthal
