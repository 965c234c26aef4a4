#pragma once
// The game-server client's state, for now only whether it has been
// initialised. Set by the client's start-up; read by the game. Main thread.

namespace OPLUX {

class MultiplayerState {
 public:
  static inline bool isInitialized = false;
};

}  // namespace OPLUX
