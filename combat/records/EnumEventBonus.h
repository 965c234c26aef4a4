#pragma once
// The big events' bonus purchases (the event bonuses manager's Enum_Bonus):
// the first seven raise a fighter's event skills, Chest opens a chest and
// Shinobi unlocks that hero.

#include "config/EnumNames.h"

namespace Quenthal {

enum class Enum_Bonus : int {
  Damage = 0,
  HP = 1,
  MovementSpeed = 2,
  Multishot = 3,
  MultiBlow = 4,
  ImmuneToHits = 5,
  Rage = 6,
  Chest = 7,
  Shinobi = 8,
};

template <>
struct EnumNames<Enum_Bonus> {
  static constexpr auto entries = EnumTable<Enum_Bonus::Shinobi>({
      {Enum_Bonus::Damage, "Damage"},         {Enum_Bonus::HP, "HP"},
      {Enum_Bonus::MovementSpeed, "MovementSpeed"}, {Enum_Bonus::Multishot, "Multishot"},
      {Enum_Bonus::MultiBlow, "MultiBlow"},   {Enum_Bonus::ImmuneToHits, "ImmuneToHits"},
      {Enum_Bonus::Rage, "Rage"},             {Enum_Bonus::Chest, "Chest"},
      {Enum_Bonus::Shinobi, "Shinobi"},
  });
};

}  // namespace Quenthal
