#pragma once
// The hero roster as other subsystems read it: the heroes of the three party
// slots and each class's roster state (0 locked, 1 unlocked, 2 in the
// party). The slots live in the cloud save; the states are held here until
// the roster's own save brings them. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class CharactersManager {
 public:
  // Hero ids in the save's own numbering (see Converters), not EnumClass.
  static int32_t firstCharacterID();
  static int32_t secondCharacterID();
  static int32_t thirdCharacterID();
  // Put the hero into that party slot; a hero already in another slot swaps
  // with the slot's previous one.
  static void ChangeFirstCharacter(EnumClass characterClass);
  static void ChangeSecondCharacter(EnumClass characterClass);
  static void ChangeThirdCharacter(EnumClass characterClass);

  // The hero records changed: the next save writes them. Cleared by whoever
  // writes them (SharedManager::characterSaveDirty is this flag).
  static inline bool characterSaveDirty = false;
  static void MarkCharacterSaveDirty() { characterSaveDirty = true; }

  // Set by the roster; a class without an entry is locked.
  static inline std::map<EnumClass, int32_t> characterStates;
  // The roster's set-up, run by the game state's set-up.
  static void Init();
  static inline bool isInitialized = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{characterStates, isInitialized};

  // 0 for a value outside WeaponShield to Shinobi.
  static int32_t GetCharacterState(EnumClass characterClass);
  // Unlocked or in the party.
  static bool CheckIfClassIsUnlocked(EnumClass characterClass);
  // In the party (state 2); not saved, the caller saves.
  static void SetCharacterAsInParty(EnumClass characterClass);
  // State 1, from any state; source names the unlock for analytics.
  static void SetCharacterAsUnlocked(EnumClass characterClass, bool unlockThroughStoryMode, int32_t passedLevel,
                                     bool paid, const std::string& source);
  // The classes not locked, in the order WeaponShield, Archer, Mage,
  // Assassin, Spearman, then (unless only the basic ones) Reaper, Paladin,
  // Shinobi.
  static std::vector<EnumClass> GetAvailableClasses(bool onlyBasicCharacters);
  // The class's name in the active language ("ID_CHARACTER_CLASS_..."); empty
  // for a value outside the classes or without the locale service.
  static std::string GetCharacterClassName(EnumClass characterClass);
  // The classes in the party, in the same order.
  static std::vector<EnumClass> GetClassesInParty();

  // Old-style quick fights left today: the cloud's "PvPGamesLimit"; below 0
  // once they are used up.
  static int32_t GetCurrentGamesLimitInPvP();
  // Gives back the whole day's allowance and saves it.
  static void RefreshGamesLimitInPvP();
};

}  // namespace Quenthal
