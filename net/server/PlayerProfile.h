#pragma once
// The local player's identity on the game server, for now only whether the
// player has a league. Set from the server's league and player-data replies;
// held in memory only, so it is false again in every new run. Main thread.

namespace OPLUX {

class PlayerProfile {
 public:
  static inline bool isAssignedToLeague = false;
};

}  // namespace OPLUX
