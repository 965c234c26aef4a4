#pragma once
// The clans' entry point to the game server, for now the state other
// subsystems read: which clan boss system runs and whether the player is
// banned. The request queue itself comes with the clans. Main thread.

#include <cstdint>

namespace Quenthal {

class RequestManager {
 public:
  // The clan boss system version, remote "_GAME_BOSS_VERSION" (1 by
  // default); 0 is the first system.
  static int32_t bossSystemVersion();
  // While set, PvP and clans refuse entry and boss results are not reported.
  static inline bool isPlayerBanned = false;
};

}  // namespace Quenthal
