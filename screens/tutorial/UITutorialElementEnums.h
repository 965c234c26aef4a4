#pragma once
// The values a highlight element is set up and activated with. Numbers are
// the stored ones: content and saved steps name elements by them.

#include <cstdint>

namespace Quenthal {

enum class EnumIndicatorType : int32_t { None = 0, Hand = 1, Arrow = 2 };
enum class EnumIndicatorSide : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class EnumIndicatorTweenType : int32_t { None = 0, Point = 1, Swipe = 2 };

// Every element a tutorial step may point at; `none` is never registered.
enum class EnumUITutorialElements : int32_t {
  buttonArenaBattle = 0,
  buttonQuickmatch = 1,
  buttonSkills = 2,
  buttonCharacter1 = 3,
  buttonCharacter2 = 4,
  buttonCharacter3 = 5,
  inventoryWeaponSlot = 6,
  buttonUpgradeItem = 7,
  slotChest1 = 8,
  buttonSkill1 = 9,
  buttonSkill2 = 10,
  buttonSkill3 = 11,
  buttonUpgradeSkill = 12,
  buttonSponsorChest = 13,
  inventoryButtonBack = 14,
  buttonChestInfoOpenNow = 15,
  buttonChestInfoStart = 16,
  buttonLeaderboards = 17,
  buttonQuickmatchPlay = 18,
  buttonAutoPlay = 19,
  buttonClans = 20,
  buttonEvolve = 21,
  buttonSkin = 22,
  containerFormation = 23,
  firstItemInInventory = 24,
  buttonEquipItem = 25,
  containerLeagueInformations = 26,
  buttonSpecialEvents = 27,
  buttonSkill4 = 28,
  buttonSkill5 = 29,
  buttonLeague = 30,
  buttonMissions = 31,
  buttonSummaryPlay = 32,
  buttonHeroValley = 33,
  buttonChest = 34,
  buttonRefillTokens = 35,
  buttonRefillTokensDiamonds = 36,
  buttonColosseum = 37,
  buttonWorldBoss = 38,
  buttonTowerOfLegends = 39,
  buttonPathOfGods = 40,
  buttonEvent = 41,
  none = 100,
};

// The registered ids run from 0 to this, less one, without gaps.
inline constexpr int32_t kTutorialElementCount = 42;

}  // namespace Quenthal
