#pragma once
// The item slot, the item rarity and the level band of an item. Heroic and
// Artifact lie behind Count and have no balance rows; the formulas are never
// asked about them or about Basic.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class EnumItemType : int {
  Helmet = 0,
  Armor = 1,
  Weapon = 2,
  AdditionalGear = 3,
  Count = 4,
};

enum class EnumItemRarity : int {
  Basic = 0,
  Common = 1,
  Rare = 2,
  Epic = 3,
  Legendary = 4,
  Mythic = 5,
  Count = 6,
  Heroic = 7,
  Artifact = 8,
};

// Item level bands: 1-10, 11-20, ... 51-60 and above 60; level 0 is Tier1.
enum class EnumItemTiers : int {
  Tier1 = 0,
  Tier2 = 1,
  Tier3 = 2,
  Tier4 = 3,
  Tier5 = 4,
  Tier6 = 5,
  Tier7 = 6,
};

template <>
struct EnumNames<EnumItemType> {
  static constexpr auto entries = EnumTable<EnumItemType::Count>({
      {EnumItemType::Helmet, "Helmet"},
      {EnumItemType::Armor, "Armor"},
      {EnumItemType::Weapon, "Weapon"},
      {EnumItemType::AdditionalGear, "AdditionalGear"},
      {EnumItemType::Count, "Count"},
  });
};

template <>
struct EnumNames<EnumItemRarity> {
  static constexpr auto entries = EnumTable<EnumItemRarity::Artifact>({
      {EnumItemRarity::Basic, "Basic"},
      {EnumItemRarity::Common, "Common"},
      {EnumItemRarity::Rare, "Rare"},
      {EnumItemRarity::Epic, "Epic"},
      {EnumItemRarity::Legendary, "Legendary"},
      {EnumItemRarity::Mythic, "Mythic"},
      {EnumItemRarity::Count, "Count"},
      {EnumItemRarity::Heroic, "Heroic"},
      {EnumItemRarity::Artifact, "Artifact"},
  });
};

}  // namespace Quenthal
