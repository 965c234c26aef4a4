#pragma once
// The rig's mood, which picks the face sprites. The four _Indirect members
// are never set as moods: listed among a body's available faces, they say
// the body has in-between sprites for that mood. Face sprite names are built
// from the member names, so names and values never change.

#include <array>
#include <cstddef>

#include "balance/types/EnumNames.h"

namespace Quenthal {

enum class FaceState : int {
  Default = 0,
  EyesClosed = 1,
  Hurt = 2,
  Anger = 3,
  Rage = 4,
  empty = 5,
  EyesClosed_Indirect = 6,
  Hurt_Indirect = 7,
  Anger_Indirect = 8,
  Rage_Indirect = 9,
};

template <>
struct EnumNames<FaceState> {
  static constexpr std::array<EnumEntry<FaceState>, 10> entries{{
      {FaceState::Default, "Default"},
      {FaceState::EyesClosed, "EyesClosed"},
      {FaceState::Hurt, "Hurt"},
      {FaceState::Anger, "Anger"},
      {FaceState::Rage, "Rage"},
      {FaceState::empty, "empty"},
      {FaceState::EyesClosed_Indirect, "EyesClosed_Indirect"},
      {FaceState::Hurt_Indirect, "Hurt_Indirect"},
      {FaceState::Anger_Indirect, "Anger_Indirect"},
      {FaceState::Rage_Indirect, "Rage_Indirect"},
  }};
};
static_assert(
    [] {
      const auto& entries = EnumNames<FaceState>::entries;
      for (size_t i = 0; i < entries.size(); ++i)
        if (static_cast<size_t>(entries[i].value) != i) return false;
      return entries.size() == static_cast<size_t>(FaceState::Rage_Indirect) + 1;
    }(),
    "one name per face state, in value order");

}  // namespace Quenthal
