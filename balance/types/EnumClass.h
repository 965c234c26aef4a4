#pragma once
// The eight hero classes. Saves and data sets name a class by their own ids
// (see Converters::GetIdInJSONByClass), never by these values.

#include <array>

#include "balance/types/EnumNames.h"

namespace Quenthal {

enum class EnumClass : int {
  WeaponShield = 0,
  Spearman = 1,
  Reaper = 2,
  Assassin = 3,
  Archer = 4,
  Mage = 5,
  Paladin = 6,
  Shinobi = 7,
  Count = 8,
};

template <>
struct EnumNames<EnumClass> {
  static constexpr std::array<EnumEntry<EnumClass>, 9> entries{{
      {EnumClass::WeaponShield, "WeaponShield"},
      {EnumClass::Spearman, "Spearman"},
      {EnumClass::Reaper, "Reaper"},
      {EnumClass::Assassin, "Assassin"},
      {EnumClass::Archer, "Archer"},
      {EnumClass::Mage, "Mage"},
      {EnumClass::Paladin, "Paladin"},
      {EnumClass::Shinobi, "Shinobi"},
      {EnumClass::Count, "Count"},
  }};
};

}  // namespace Quenthal
