#pragma once
// Whether the offline training fight runs: nothing goes to the cloud
// meanwhile. The game state sets it (SharedManager::IsOfflineGameMode is this
// flag); the save facade, below the game state, reads it here. Main thread.

namespace Quenthal {

struct OfflineGameMode {
  static inline bool IsOfflineGameMode = false;
};

}  // namespace Quenthal
