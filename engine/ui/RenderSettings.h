#pragma once
// Scene-wide render switches. The window draws no fog yet: the switch is
// plain state that effects turn on and off around the cameras they draw.

#include "engine/core/RunWide.h"

namespace Engine {

class RenderSettings {
 public:
  static bool Fog() { return fog_; }
  static void SetFog(bool on) { fog_ = on; }

 private:
  static inline bool fog_ = false;

 public:
  static inline RunWide runWide_{fog_};
};

}  // namespace Engine
