/*
 * Numbers the potion kinds and gives each its text name. The numbers are also positions in the
 * saved count lists, so renumbering a kind would hand its saved counts to another.
 */
#pragma once
// The potions a fight can use; None when none is. Analytics carry the
// member names.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class ConsumableItemType : int {
  HPBoost = 0,
  DmgBoost = 1,
  AttackSpeed = 2,
  MovementSpeed = 3,
  HPRegen = 4,
  StunReduction = 5,
  CooldownReduction = 6,
  DodgeBoost = 7,
  DmgReduction = 8,
  // Stays after the real kinds: ConsumableItemsManager sizes its count arrays for 0 to 8, and 9
  // would fall outside them.
  None = 9,
};

template <>
struct EnumNames<ConsumableItemType> {
  static constexpr auto entries = EnumTable<ConsumableItemType::None>({
      {ConsumableItemType::HPBoost, "HPBoost"},
      {ConsumableItemType::DmgBoost, "DmgBoost"},
      {ConsumableItemType::AttackSpeed, "AttackSpeed"},
      {ConsumableItemType::MovementSpeed, "MovementSpeed"},
      {ConsumableItemType::HPRegen, "HPRegen"},
      {ConsumableItemType::StunReduction, "StunReduction"},
      {ConsumableItemType::CooldownReduction, "CooldownReduction"},
      {ConsumableItemType::DodgeBoost, "DodgeBoost"},
      {ConsumableItemType::DmgReduction, "DmgReduction"},
      {ConsumableItemType::None, "None"},
  });
};

}  // namespace Quenthal
