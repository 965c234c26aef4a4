#pragma once
// How strong a computer opponent plays; chosen once when its machine is
// built and fixed for the fighter's life.

#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

enum class AIDifficulty : int32_t {
  VeryEasy = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
  VeryHard = 4,
  Insane = 5,
  Count = 6,
};

template <>
struct EnumNames<AIDifficulty> {
  static constexpr auto entries = EnumTable<AIDifficulty::Count>({
      {AIDifficulty::VeryEasy, "VeryEasy"},
      {AIDifficulty::Easy, "Easy"},
      {AIDifficulty::Medium, "Medium"},
      {AIDifficulty::Hard, "Hard"},
      {AIDifficulty::VeryHard, "VeryHard"},
      {AIDifficulty::Insane, "Insane"},
      {AIDifficulty::Count, "Count"},
  });
};

}  // namespace Quenthal
