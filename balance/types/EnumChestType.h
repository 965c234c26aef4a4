#pragma once
// The kinds of chest: what the chest saga hands out, what shops and rewards
// grant, and what the chest screens show. Saves keep these values as ints.

namespace Quenthal {

enum class EnumChestType : int {
  Regular = 0,
  Big = 1,
  Sponsor = 2,
  SmallItems = 3,
  MediumItems = 4,
  BigItems = 5,
  ClassWarrior = 6,
  ClassArcher = 7,
  ClassMage = 8,
  ClassAssassin = 9,
  ClassSpearman = 10,
  ClassReaper = 11,
  ChampionsChest = 12,
  ChestForGold = 13,
  Grand = 14,
  Sparking = 15,
  Boss = 16,
  ClassPaladin = 17,
  ClassShinobi = 18,
  Count = 19,
};

}  // namespace Quenthal
