#pragma once
// The world boss as the central game state holds it. The timer, the boss's
// state and the server exchange come with the world boss; until then a
// refresh is counted, so the callers that ask for one can be checked.
// Main thread.

#include <cstdint>

namespace Quenthal {

class WorldBossData {
 public:
  // Run once the game-server state is initialised: stops the world-boss
  // timer and asks the server for the boss's information.
  void UpdateWorldBossInfo() { ++updateWorldBossInfoCount_; }
  int32_t UpdateWorldBossInfoCount() const { return updateWorldBossInfoCount_; }

 private:
  int32_t updateWorldBossInfoCount_ = 0;
};

}  // namespace Quenthal
