#pragma once
// The graphics memory the window's driver reports, in MB: 0 until a window
// opens on a driver that tells (and so headless).

#include "engine/core/RunWide.h"

namespace Engine {

class GraphicsMemory {
 public:
  static int Megabytes() { return megabytes_; }
  static void SetMegabytes(int megabytes) { megabytes_ = megabytes; }

 private:
  static inline int megabytes_ = 0;

 public:
  static inline RunWide runWide_{megabytes_};
};

}  // namespace Engine
