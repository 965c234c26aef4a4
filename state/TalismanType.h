#pragma once
// The talismans; a class without one maps to Count. Analytics carry the
// member names.

#include <array>

#include "config/EnumNames.h"

namespace Quenthal {

enum class TalismanType : int {
  Ice = 0,
  Scorpion = 1,
  Necromancy = 2,
  Spinning = 3,
  Bats = 4,
  Fury = 5,
  Heal = 6,
  Earthquake = 7,
  Count = 8,
};

template <>
struct EnumNames<TalismanType> {
  static constexpr auto entries = EnumTable<TalismanType::Count>({
      {TalismanType::Ice, "Ice"},
      {TalismanType::Scorpion, "Scorpion"},
      {TalismanType::Necromancy, "Necromancy"},
      {TalismanType::Spinning, "Spinning"},
      {TalismanType::Bats, "Bats"},
      {TalismanType::Fury, "Fury"},
      {TalismanType::Heal, "Heal"},
      {TalismanType::Earthquake, "Earthquake"},
      {TalismanType::Count, "Count"},
  });
};

}  // namespace Quenthal
