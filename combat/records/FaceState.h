#pragma once
// The rig's mood, which picks the face sprites. The four _Indirect members
// are never set as moods: listed among a body's available faces, they say
// the body has in-between sprites for that mood. Face sprite names are built
// from the member names, so names and values never change.

#include "config/EnumNames.h"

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
  static constexpr auto entries = EnumTable<FaceState::Rage_Indirect>({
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
  });
};

}  // namespace Quenthal
