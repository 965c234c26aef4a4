#pragma once
// Whether a tap on the hub's clan button leads into the clan screen. The hub
// asks before it invites the player to that button. Main thread.

#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace Quenthal {

struct ClanScreenEntry {
  // Filled by the clan screen once it is built; empty until then, while the
  // clan button opens nothing.
  static inline std::function<bool()> opensFromTheHub;

  static bool OpensFromTheHub() { return opensFromTheHub && opensFromTheHub(); }

 private:
  static inline ::Engine::RunWide runWide_{opensFromTheHub};
};

}  // namespace Quenthal
