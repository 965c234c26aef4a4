/*
 * Fixes the numbers and names that describe the mentor: four small enumerations cover its figure
 * and bubble, and a longer one numbers its tutorial lines. The EnumNames specialization at the end
 * ties each line's number to a string spelled exactly like its enumerator. Enumerator and string
 * have to change together, and a key built from the name changes with them: by the key rule stated
 * below, TutorialArena gives ID_TUTORIALARENA.
 */
#pragma once
// The mentor's enumerations: the tutorial lines it speaks by step (each
// step's text key and voice id is "ID_" followed by the step's name in
// capitals), which side it enters from, how far it comes in, and where its
// speech bubble sits.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

// Hidden is 0, so a zero-initialized state starts out as Hidden.
enum class EnumMentorState : int32_t { Hidden = 0, Tweening = 1, Visible = 2 };

enum class EnumMentorSide : int32_t { Left = 0, Right = 1 };

enum class EnumMentorVisibility : int32_t { Partial = 0, Full = 1 };

// The numbers are not in order of height: UpHigh is 2 and comes after Down, so compare with the
// named values, not with less or greater.
enum class EnumSpeechBubblePosition : int32_t { Up = 0, Down = 1, UpHigh = 2 };

// The values run from 0 to 39 without gaps. Each is written out, so a line inserted in the middle
// does not renumber those after it, but a number used twice would still compile.
enum class EnumTutorialStep : int32_t {
  TutorialNotReadyYet_Weapon = 0,
  TutorialNotReadyYet_Skills = 1,
  TutorialNotReadyYet_QuickMatch = 2,
  TutorialEntryFight = 3,
  TutorialArena = 4,
  TutorialQuickEquipMenu = 5,
  TutorialQuickEquipInventory = 6,
  TutorialSecondFight = 7,
  TutorialSponsorChestPresentation = 8,
  TutorialThirdFight = 9,
  TutorialUpgradeMenu = 10,
  TutorialUpgradeInventoryPick = 11,
  TutorialUpgradeInventoryMove = 12,
  TutorialSalvage = 13,
  TutorialFourthFight = 14,
  TutorialQuickFight = 15,
  TutorialQuickFightFirstChest = 16,
  TutorialQuickFightSecondChest = 17,
  TutorialSkillsEnter = 18,
  TutorialSkillsSelect = 19,
  TutorialSkillsUpgrade = 20,
  TutorialFirstAscend = 21,
  TutorialSponsorChestOpen = 22,
  TutorialChestOpenNow = 23,
  TutorialSpeedUpChestOpen = 24,
  TutorialFinishedCongratulationsid = 25,
  TutorialUpgradeItemAgain = 26,
  TutorialSkillsWarrior1 = 27,
  TutorialSkillsWarrior2 = 28,
  TutorialSkillsArcher1 = 29,
  TutorialSkillsArcher2 = 30,
  TutorialSkillsMage1 = 31,
  TutorialSkillsMage2 = 32,
  TutorialLeaderboards = 33,
  // The one step without the Tutorial prefix, so code must not rely on that prefix to recognise a
  // step.
  RememberAboutSkillPoints = 34,
  TutorialArcherUnlockedOn = 35,
  TutorialMageUnlockedOn = 36,
  TutorialSkinsUnlocked = 37,
  TutorialSkinsExplained = 38,
  TutorialSkinsFirstLose = 39,
  // One past the last step: 39 + 1 = 40. A new step takes 40, Count becomes 41, and the table
  // below needs a row for the step.
  Count = 40,
};

// An explicit specialization must be declared before the first use that would instantiate the
// template for this type, so code that asks for a step's name needs this header first.
template <>
struct EnumNames<EnumTutorialStep> {
  using E = EnumTutorialStep;
  // The rows follow the order of the enumerators and close with one for Count itself, which makes
  // 41 rows for 40 steps.
  static constexpr auto entries = EnumTable<E::Count>({
      {E::TutorialNotReadyYet_Weapon, "TutorialNotReadyYet_Weapon"},
      {E::TutorialNotReadyYet_Skills, "TutorialNotReadyYet_Skills"},
      {E::TutorialNotReadyYet_QuickMatch, "TutorialNotReadyYet_QuickMatch"},
      {E::TutorialEntryFight, "TutorialEntryFight"},
      {E::TutorialArena, "TutorialArena"},
      {E::TutorialQuickEquipMenu, "TutorialQuickEquipMenu"},
      {E::TutorialQuickEquipInventory, "TutorialQuickEquipInventory"},
      {E::TutorialSecondFight, "TutorialSecondFight"},
      {E::TutorialSponsorChestPresentation, "TutorialSponsorChestPresentation"},
      {E::TutorialThirdFight, "TutorialThirdFight"},
      {E::TutorialUpgradeMenu, "TutorialUpgradeMenu"},
      {E::TutorialUpgradeInventoryPick, "TutorialUpgradeInventoryPick"},
      {E::TutorialUpgradeInventoryMove, "TutorialUpgradeInventoryMove"},
      {E::TutorialSalvage, "TutorialSalvage"},
      {E::TutorialFourthFight, "TutorialFourthFight"},
      {E::TutorialQuickFight, "TutorialQuickFight"},
      {E::TutorialQuickFightFirstChest, "TutorialQuickFightFirstChest"},
      {E::TutorialQuickFightSecondChest, "TutorialQuickFightSecondChest"},
      {E::TutorialSkillsEnter, "TutorialSkillsEnter"},
      {E::TutorialSkillsSelect, "TutorialSkillsSelect"},
      {E::TutorialSkillsUpgrade, "TutorialSkillsUpgrade"},
      {E::TutorialFirstAscend, "TutorialFirstAscend"},
      {E::TutorialSponsorChestOpen, "TutorialSponsorChestOpen"},
      {E::TutorialChestOpenNow, "TutorialChestOpenNow"},
      {E::TutorialSpeedUpChestOpen, "TutorialSpeedUpChestOpen"},
      {E::TutorialFinishedCongratulationsid, "TutorialFinishedCongratulationsid"},
      {E::TutorialUpgradeItemAgain, "TutorialUpgradeItemAgain"},
      {E::TutorialSkillsWarrior1, "TutorialSkillsWarrior1"},
      {E::TutorialSkillsWarrior2, "TutorialSkillsWarrior2"},
      {E::TutorialSkillsArcher1, "TutorialSkillsArcher1"},
      {E::TutorialSkillsArcher2, "TutorialSkillsArcher2"},
      {E::TutorialSkillsMage1, "TutorialSkillsMage1"},
      {E::TutorialSkillsMage2, "TutorialSkillsMage2"},
      {E::TutorialLeaderboards, "TutorialLeaderboards"},
      {E::RememberAboutSkillPoints, "RememberAboutSkillPoints"},
      {E::TutorialArcherUnlockedOn, "TutorialArcherUnlockedOn"},
      {E::TutorialMageUnlockedOn, "TutorialMageUnlockedOn"},
      {E::TutorialSkinsUnlocked, "TutorialSkinsUnlocked"},
      {E::TutorialSkinsExplained, "TutorialSkinsExplained"},
      {E::TutorialSkinsFirstLose, "TutorialSkinsFirstLose"},
      {E::Count, "Count"},
  });
};

}  // namespace Quenthal
