#pragma once
// The kinds of chest: what the chest saga hands out, what shops and rewards
// grant, and what the chest screens show. Saves keep these values as ints;
// analytics and reward sources carry their names.

#include "config/EnumNames.h"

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

template <>
struct EnumNames<EnumChestType> {
  using C = EnumChestType;
  static constexpr auto entries = EnumTable<C::Count>({
      {C::Regular, "Regular"},
      {C::Big, "Big"},
      {C::Sponsor, "Sponsor"},
      {C::SmallItems, "SmallItems"},
      {C::MediumItems, "MediumItems"},
      {C::BigItems, "BigItems"},
      {C::ClassWarrior, "ClassWarrior"},
      {C::ClassArcher, "ClassArcher"},
      {C::ClassMage, "ClassMage"},
      {C::ClassAssassin, "ClassAssassin"},
      {C::ClassSpearman, "ClassSpearman"},
      {C::ClassReaper, "ClassReaper"},
      {C::ChampionsChest, "ChampionsChest"},
      {C::ChestForGold, "ChestForGold"},
      {C::Grand, "Grand"},
      {C::Sparking, "Sparking"},
      {C::Boss, "Boss"},
      {C::ClassPaladin, "ClassPaladin"},
      {C::ClassShinobi, "ClassShinobi"},
      {C::Count, "Count"},
  });
};

}  // namespace Quenthal
