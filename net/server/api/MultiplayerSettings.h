#pragma once
// The client's static settings that the forms and the remote switch read.
// Debt: a least form holding only these two; the rest comes with the
// client's start-up.

#include <cstdint>

#include "engine/core/RunWide.h"

namespace OPLUX {

class MultiplayerSettings {
 public:
  // The remote switch "OPLUX_ENABLED" is off.
  static inline bool multiplayerBlocked = false;
  // Pixel size asked for social profile pictures.
  static inline int32_t facebookPictureResolution = 256;
  static inline ::Engine::RunWide runWide_{multiplayerBlocked, facebookPictureResolution};
};

}  // namespace OPLUX
