#pragma once
// The world boss as the central game state holds it. The timer, the boss's
// state and the server exchange come with the world boss; until then a
// refresh only marks the boss's information as asked for.
// Main thread.

namespace Quenthal {

class WorldBossData {
 public:
  // Run once the game-server state is initialised: stops the world-boss
  // timer and asks the server for the boss's information.
  void UpdateWorldBossInfo() { infoRequested = true; }
  // Set by a refresh; the answer that clears it comes with the server exchange.
  bool infoRequested = false;
};

}  // namespace Quenthal
