#pragma once
// Whether a tap on the hub's clan button leads into the clan screen. The hub
// asks before it invites the player to that button. Main thread.

#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace Quenthal {

struct ClanScreenEntry {
  // Filled by ClanManager while it lives (set when it is made, emptied when
  // it goes): true once the hub's clan button knows the player's clan and
  // clans are open to the player.
  static inline std::function<bool()> opensFromTheHub;

  static bool OpensFromTheHub() { return opensFromTheHub && opensFromTheHub(); }

 private:
  static inline ::Engine::RunWide runWide_{opensFromTheHub};
};

}  // namespace Quenthal
