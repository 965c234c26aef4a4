#pragma once
// The game-server client, for now the least the game's framework asks of it:
// its configuration node and the league-management request. Requests are
// recorded in the order they are queued; the HTTP exchange, the session and
// the request queue come with the client itself. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace OPLUX {

// The client's configuration node.
struct OPLUXConfig {
  // The client manages the player's league level itself.
  bool leagueManagedByClient = false;
};

class Client {
 public:
  // Read on first use and kept for the run.
  static OPLUXConfig& Config();

  // Queues a league-management request; no level asks the server to pick one.
  static void ManageLeagueRequest(std::optional<int32_t> leagueLevel = std::nullopt);
  // The league levels of the requests queued so far, oldest first.
  static const std::vector<std::optional<int32_t>>& QueuedLeagueRequests();
  // Forgets the configuration and the queued requests (a new run).
  static void Reset();
};

}  // namespace OPLUX
