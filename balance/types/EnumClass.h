#pragma once
// The eight hero classes. Saves and data sets name a class by their own ids
// (see Converters::GetIdInJSONByClass), never by these values.

#include <array>

#include "config/EnumNames.h"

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
  static constexpr auto entries = EnumTable<EnumClass::Count>({
      {EnumClass::WeaponShield, "WeaponShield"},
      {EnumClass::Spearman, "Spearman"},
      {EnumClass::Reaper, "Reaper"},
      {EnumClass::Assassin, "Assassin"},
      {EnumClass::Archer, "Archer"},
      {EnumClass::Mage, "Mage"},
      {EnumClass::Paladin, "Paladin"},
      {EnumClass::Shinobi, "Shinobi"},
      {EnumClass::Count, "Count"},
  });
};

// The locale key of the class's name ("ID_CHARACTER_CLASS_..."); null for
// Count and any other value.
constexpr const char* ClassNameKey(EnumClass heroClass) {
  switch (heroClass) {
    case EnumClass::WeaponShield: return "ID_CHARACTER_CLASS_WARRIOR";
    case EnumClass::Spearman: return "ID_CHARACTER_CLASS_SPEARMAN";
    case EnumClass::Reaper: return "ID_CHARACTER_CLASS_REAPER";
    case EnumClass::Assassin: return "ID_CHARACTER_CLASS_ASSASSIN";
    case EnumClass::Archer: return "ID_CHARACTER_CLASS_ARCHER";
    case EnumClass::Mage: return "ID_CHARACTER_CLASS_MAGE";
    case EnumClass::Paladin: return "ID_CHARACTER_CLASS_PALADIN";
    case EnumClass::Shinobi: return "ID_CHARACTER_CLASS_SHINOBI";
    default: return nullptr;
  }
}

}  // namespace Quenthal
