#pragma once
// The talismans the player owns and wears: eight records, one of each type,
// each locked until granted, upgraded with gold up to TalismansLevelLimit
// and worn by at most one class (a class wears at most one). A component on
// the object "TalismansManager", which survives scene loads; Instance finds
// or creates it. Main thread.
//
// Saved forms (cloud save, through the save facade):
//   - each record as Talisman::ToJSON under its key, "p_talismanIce" ...
//     "p_talismanEarthquake"; older versions kept them under "talismanIce"
//     ... and are converted once, guarded by "CONVERT_TO_NEW_TALISMAN_SYSTEM"
//     (the Paladin's talisman taken off) and "..._V2" (the Shinobi's);
//   - the six perfect-boss flags "beastBossPerfect" ... "chaosBossPerfect"
//     as ints, 1 = set ("undedBossPerfect" is the stored spelling).
// The skill statistics come from the built-in files under
// "JSONs/Talismans/Skills/" (their README says what they hold).
//
// The changes that take a talisman (upgrade, equip, unequip) act on the
// manager's record of the talisman's type, so a screen's copy changes the
// player's own record.

#include <cstdint>
#include <vector>

#include "app/save/SavedRange.h"
#include "balance/types/EnumClass.h"
#include "combat/records/EnumSkillType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/Talisman.h"
#include "state/TalismanType.h"

namespace Quenthal {

class TalismansManager : public ::Engine::Behaviour,
                         public ::Engine::SceneSingleton<TalismansManager, ::Engine::Registration::WhenFound> {
 public:
  static constexpr int32_t TalismansLevelLimit = 9;
  // A stored record's level: locked up to the limit (SavedRange.h).
  static constexpr SavedRange<int32_t> LevelRange{Talisman::LockedLevel, TalismansLevelLimit};
  // The price of an upgrade from a level the price list has no entry for.
  static constexpr int32_t PriceBeyondTheList = 500000;
  static constexpr const char* ConvertFlagKey = "CONVERT_TO_NEW_TALISMAN_SYSTEM";
  static constexpr const char* ConvertFlagV2Key = "CONVERT_TO_NEW_TALISMAN_SYSTEM_V2";

  static TalismansManager* Instance();
  // The live manager, or none, without creating one.
  static TalismansManager* Current() { return SceneSingleton::Instance(); }

  // The eight records, by type.
  Talisman ice, spinning, scorpion, fury, bats, necromancy, heal, earthquake;
  // A talisman was upgraded, put on or taken off since the hub heroes'
  // records were last rebuilt.
  bool isDirty = false;

  // Conversions of older saves, the records, their skill statistics and the
  // upgrade achievement; the set-up calls it.
  void LoadTalismans();
  bool IsLoaded() const { return loaded_; }
  // The record of the type; null outside the eight.
  Talisman* RecordOf(TalismanType type);
  const Talisman* RecordOf(TalismanType type) const;
  // Writes the eight records in type order; the container is not saved.
  void SaveAllTalismans();

  // The remote "_GAME_TALISMAN_UPGRADE_COSTS", read on first use and kept.
  const std::vector<int32_t>& PricesList();
  // The price of an upgrade from the level (below 0 counts as 0).
  int32_t GetUpgradeCostInGold(int32_t currentLevel);
  // Gold for the price and below the level limit; the lock is not asked.
  bool IsUpgradeTalismanAvailable(const Talisman& talisman);
  bool IsUpgradeTalismanAvailable(TalismanType type);
  // Pays the price in gold and raises the level; false (and a log line)
  // without the gold or at the level limit.
  bool UpgradeTalisman(const Talisman& talisman);
  // A locked talisman is refused. The class's former talisman comes off, and
  // a class that wore this one loses it.
  void EquipTalisman(const Talisman& talisman, EnumClass playerClass);
  void UnequipTalisman(const Talisman& talisman);
  // After a change: each hub hero's skills rebuilt and record saved, then
  // the hero records' save. The talisman selection screen calls it as it
  // closes.
  void SaveCharactersIfDirty();

  // The talisman the class wears (the first in type order), or null; its
  // type, Count when none.
  Talisman* GetTalismanByPlayerClass(EnumClass playerClass);
  TalismanType GetTalismanTypeByPlayerClass(EnumClass playerClass) const;
  // The skill of the talisman the class wears, Count when none, and its
  // level as shown (level + 1; 1 when none). A fighter asks with its rig's
  // class.
  EnumSkillType GetTalismanSkillByPlayer(EnumClass playerClass) const;
  int32_t GetTalismanSkillLevelByPlayer(EnumClass playerClass) const;
  // The talisman skill of a type (Count for a value outside Ice ...
  // Earthquake), and the inverse (Count for a skill outside A_GlacialCube
  // ... A_Earthquake).
  static EnumSkillType GetTalismanSkill(TalismanType type);
  static TalismanType GetTalismanSkill(EnumSkillType skill);

  int32_t GetSumOfUpgradesOnTalismans() const;
  // A value outside the eight asks about Ice.
  bool CheckIfTalismanIsUnlocked(TalismanType type) const;
  bool CheckIfAnyTalismanIsUnlocked() const;
  // Grants the talisman (a trophy-road reward): a locked one starts at level
  // 0, an owned one keeps its level. Reported and saved.
  void UnlockTalisman(TalismanType type);
  // Necromancy is granted once every boss race was beaten perfectly.
  void CheckPerfectBoss();
  // The first talisman granted in this run whose reward popup has not shown,
  // Count when none; and the marks cleared (saved when there were any).
  TalismanType GetJustUnlockedTalismanType() const;
  void JustUnlockedToFalse();

  // A boss race beaten with at least 95 % health and no hero fallen.
  static bool beastBossPerfect();
  static void SetbeastBossPerfect(bool value);
  static bool undedBossPerfect();
  static void SetundedBossPerfect(bool value);
  static bool orcBossPerfect();
  static void SetorcBossPerfect(bool value);
  static bool drowBossPerfect();
  static void SetdrowBossPerfect(bool value);
  static bool demonBossPerfect();
  static void SetdemonBossPerfect(bool value);
  static bool chaosBossPerfect();
  static void SetchaosBossPerfect(bool value);

 protected:
  void Awake() override;

 private:
  // Reads the records of the types [first, last) from their new or old keys.
  void ReadRecords(int32_t first, int32_t last, bool oldKeys);
  void PrepareSkillsInTalismans();
  void ReportUpgradeAchievement() const;

  std::vector<int32_t> pricesList;
  bool pricesRead_ = false;
  bool loaded_ = false;
};

}  // namespace Quenthal
