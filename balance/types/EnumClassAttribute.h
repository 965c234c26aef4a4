#pragma once
// The attribute a hero class draws its strength from.

namespace Quenthal {

enum class EnumClassAttribute : int {
  Strength = 0,
  Dexterity = 1,
  Magic = 2,
};

}  // namespace Quenthal
