#pragma once
// The hero roster: one record per hero (lock state, unlock price, story
// unlock level, boosted games), the three party slots, the story unlocks,
// the daily fight allowances of PvP and the class lists the hero screens
// ask for. One set of statics is the single roster; Init fills it from the
// save and the characters data set at every set-up. The heroes' fighting
// records are the roster save's, not this. Main thread.
//
// Saved in the cloud container: "firstCharacterID", "secondCharacterID",
// "thirdCharacterID" (data-set class ids), one record per hero under
// "characterWeaponShield" ... "characterShinobi" (CharacterInfo's JSON),
// "amountOfGamesInPvPPerCharacter" (fights left today per data-set class id,
// comma-separated) and "PvPGamesLimit" (quick fights left today).

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/utils/CharacterInfo.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class CharactersManager {
 public:
  // ---- the records ----
  static inline int32_t allCharactersCount = 8;
  static inline CharacterInfo characterWeaponShield;
  static inline CharacterInfo characterArcher;
  static inline CharacterInfo characterMage;
  static inline CharacterInfo characterAssassin;
  static inline CharacterInfo characterReaper;
  static inline CharacterInfo characterSpearman;
  static inline CharacterInfo characterPaladin;
  static inline CharacterInfo characterShinobi;
  // The data set's "settings": boosted games a new hero starts with, and the
  // story levels that unlock the last two basic heroes.
  static inline int32_t amountOfGamesWithBoost = 0;
  static inline int32_t characterUnlockLevel1 = 0;
  static inline int32_t characterUnlockLevel2 = 0;
  // The data set's "characters" array and "settings" object.
  static inline Engine::JsonValue jsonCharacters;
  static inline Engine::JsonValue jsonCharactersSettings;
  // Tier lists, in roster order: the basic heroes and the others. They point
  // at the records above.
  static inline std::vector<const CharacterInfo*> charactersBasic;
  static inline std::vector<const CharacterInfo*> charactersNonBasic;
  // Fights left today per hero, by data-set class id.
  static inline std::vector<int32_t> amountOfGamesInPvPPerCharacter;
  // The per-hero daily maximum last applied to that list.
  static inline int32_t lastMaxGameLimit = 0;

  // A party slot changed, so the hub's hero views are rebuilt; cleared by
  // the hub (SharedManager::characterChangedFirst ... are these flags).
  static inline bool characterChangedFirst = false;
  static inline bool characterChangedSecond = false;
  static inline bool characterChangedThird = false;

  // The hero records changed: the next save writes them. Cleared by whoever
  // writes them (SharedManager::characterSaveDirty is this flag).
  static inline bool characterSaveDirty = false;
  static void MarkCharacterSaveDirty() { characterSaveDirty = true; }

  static inline bool isInitialized = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{allCharactersCount,   characterWeaponShield, characterArcher,
                                           characterMage,        characterAssassin,     characterReaper,
                                           characterSpearman,    characterPaladin,      characterShinobi,
                                           amountOfGamesWithBoost, characterUnlockLevel1, characterUnlockLevel2,
                                           jsonCharacters,       jsonCharactersSettings, charactersBasic,
                                           charactersNonBasic,   amountOfGamesInPvPPerCharacter, lastMaxGameLimit,
                                           characterChangedFirst, characterChangedSecond, characterChangedThird,
                                           characterSaveDirty,   isInitialized};

  // The roster's set-up, from the characters data set the loader prepared
  // and the save. Saves nothing.
  static void Init();

  // ---- party slots: data-set class ids ----
  static int32_t firstCharacterID();
  static int32_t secondCharacterID();
  static int32_t thirdCharacterID();
  // Written only when the value differs from the stored one, raising the
  // slot's change flag.
  static void SetfirstCharacterID(int32_t id);
  static void SetsecondCharacterID(int32_t id);
  static void SetthirdCharacterID(int32_t id);
  // Put the hero into that party slot; a hero already in another slot swaps
  // with the slot's previous one.
  static void ChangeFirstCharacter(EnumClass characterClass);
  static void ChangeSecondCharacter(EnumClass characterClass);
  static void ChangeThirdCharacter(EnumClass characterClass);
  // Show the hero on that hub view without changing the slot.
  static void PreviewFirstCharacter(EnumClass characterClass);
  static void PreviewSecondCharacter(EnumClass characterClass);
  static void PreviewThirdCharacter(EnumClass characterClass);
  static void PreviewFirstCharacter(const Engine::JsonValue& record);

  // ---- states and lists ----
  // 0 for a value outside WeaponShield to Shinobi.
  static int32_t GetCharacterState(EnumClass characterClass);
  // Unlocked or in the party.
  static bool CheckIfClassIsUnlocked(EnumClass characterClass);
  static bool CheckIfClassIsInParty(EnumClass characterClass);
  // State 2; not saved, the caller saves.
  static void SetCharacterAsInParty(EnumClass characterClass);
  // State 1, from any state, reported to analytics unless it already was;
  // the class avatar unlocked and the records saved. source names the
  // unlock for analytics.
  static void SetCharacterAsUnlocked(EnumClass characterClass, bool unlockThroughStoryMode, int32_t passedLevel,
                                     bool paid, const std::string& source);
  // The three first heroes in the party, their avatars unlocked, saved.
  static void SetCharacterStateOnTutorialFinish();
  // The classes not locked, in the order WeaponShield, Archer, Mage,
  // Assassin, Spearman, then (unless only the basic ones) Reaper, Paladin,
  // Shinobi.
  static std::vector<EnumClass> GetAvailableClasses(bool onlyBasicCharacters);
  // The classes with state 0, 1 and 2, in that same roster order.
  static std::vector<EnumClass> GetClassesLocked();
  static std::vector<EnumClass> GetClassesUnlocked();
  static std::vector<EnumClass> GetClassesInParty();
  // WeaponShield's record for a value outside the classes.
  static CharacterInfo& GetCharacterInfo(EnumClass characterClass);
  // 0 basic, 1 non-basic, -1 in neither tier list.
  static int32_t GetCharacterTier(EnumClass characterClass);
  // The record's name in upper case; "NAME" for a value outside the classes.
  static std::string GetCharacterName(EnumClass characterClass);
  // The class's name in the active language ("ID_CHARACTER_CLASS_..."); empty
  // for a value outside the classes or without the locale service.
  static std::string GetCharacterClassName(EnumClass characterClass);
  // Writes the eight records under their keys.
  static void SaveCharacterInfo();

  // ---- story unlocks (Count: none) ----
  static std::vector<EnumClass> GetBasicCharactersUnlockableThroughStoryMode();
  static EnumClass GetBasicCharacterUnlockedInStoryMode(int32_t passedLevel);
  static EnumClass GetBasicCharacterForRewardClaim();
  static std::vector<EnumClass> GetNonBasicCharactersUnlockableThroughStoryMode();
  static EnumClass GetNonBasicCharacterUnlockedInStoryMode(int32_t passedLevel);
  static EnumClass GetNonBasicCharacterForRewardClaim();
  // The story level shown on a locked hero; 0 when none.
  static int32_t GetStoryModeLevelToUnlockCharacter(EnumClass characterClass);

  // ---- daily fight allowances ----
  // Per hero (real-time PvP) and for the quick fights, growing with the last
  // passed story level up to their remote maximums.
  static int32_t GetCurrentMaxGameLimit();
  static int32_t GetCurrentMaxGameLimitPvP();
  // Quick fights left today; below 0 once they are used up.
  static int32_t GetCurrentGamesLimitInPvP();
  static void ReduceAmountOfGamesPvP();
  static int32_t GetCurrentGamesLimitPerClass(EnumClass characterClass);
  static float GetGamesLimitPercentagePerClass(EnumClass characterClass);
  // Always in offline game mode or with the limit switched off.
  static bool CheckCharacterCanPlay(EnumClass characterClass);
  static void ReduceAmountOfGamesInCharacter(EnumClass characterClass);
  // A changed per-hero maximum moves every entry by the difference, so used
  // fights stay used.
  static void CheckMaxGameLimitChange();
  // The day's allowances given back whole and saved.
  static void RefreshGamesLimitInPvP();

  // ---- boosted games ----
  static int32_t GetGamesWithBoostByClass(EnumClass characterClass);
  static void ActivateGamesWithBoost(EnumClass characterClass);
  static void ReduceGamesWithBoostByClass(EnumClass characterClass);

 private:
  static void SetupCharacter(EnumClass characterClass);
  static void SetGamesLimitInPvP();
  static void SaveGamesLimitPerCharacter();
  // The hero's entry of the per-hero list, which is first extended with the
  // current maximum so that it has one.
  static int32_t& GamesLimitEntry(EnumClass characterClass);
};

}  // namespace Quenthal
