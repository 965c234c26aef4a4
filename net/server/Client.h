#pragma once
// The game-server client, for now the least the game asks of it: its
// configuration node, the league-management, player-data and status
// requests, whether one runs, its request queue and the events its users
// subscribe to. The by-name requests are recorded in the order they are
// queued; the session comes with the client itself. OPLUXHandler starts it once. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/requests/RequestQueue.h"

namespace OPLUX {

// The client's configuration node.
struct OPLUXConfig {
  // The client manages the player's league level itself.
  bool leagueManagedByClient = false;
  // The client checks rewards with the server.
  bool checkRewards = false;
};

class Client {
 public:
  // None before OPLUXHandler started it.
  static Client* Instance();

  // Read on first use and kept for the run.
  static OPLUXConfig& Config();

  // Queues a league-management request; no level asks the server to pick one.
  static void ManageLeagueRequest(std::optional<int32_t> leagueLevel = std::nullopt);
  // Takes the league over for a profile that has none: marks the league
  // managed by the client and, once the server state is initialised, asks
  // for one without a level. Nothing for a profile already in a league.
  static void ManageLeagueByClient();
  // The league levels of the requests queued so far, oldest first.
  static const std::vector<std::optional<int32_t>>& QueuedLeagueRequests();

  // The player's data as the server shows it to others: the nickname, the
  // friends' ids (none: the list is left as it is) and the user level.
  struct PlayerDataRequest {
    std::string nickname;
    std::optional<std::vector<std::string>> friendsIds;
    int64_t userLevel = 0;
  };
  // Queues the player-data update.
  static void SetPlayerDataRequest(const std::string& nickname, std::optional<std::vector<std::string>> friendsIds,
                                   int64_t userLevel);
  // The updates queued so far, oldest first.
  static const std::vector<PlayerDataRequest>& QueuedPlayerDataRequests();
  // Queues the upload of the player's data and statistics, keeping the
  // nickname the server has.
  void UpdateUserDataRequest();
  // How many such uploads have been queued.
  static int32_t QueuedUserDataUploads();

  using UserStatus = ::Quenthal::UserStatus;
  struct StatusRequest {
    UserStatus status = UserStatus::Active;
    std::optional<std::string> category;
  };
  // With a running client and a status unlike the current one, stores it
  // and queues a status request; otherwise nothing.
  static void SetStatus(UserStatus status, std::optional<std::string> category = std::nullopt);
  // The status last stored; none before the first.
  static std::optional<UserStatus> Status();
  static const std::vector<StatusRequest>& QueuedStatusRequests();
  // Forgets the configuration, the queued requests and the running client
  // (a new run).
  static void Reset();

  // Raised once, when the player's data is first set on the server.
  static inline ::Engine::Event<> Initialized;
  static inline ::Engine::Event<const PromotedToLeagueEventArgs&> PromotedToLeague;
  // A newly received boss reward (its JSON record); the pending ones are
  // kept in RewardManager::BossReward.
  static inline ::Engine::Event<const std::string&> BossRewardReceived;
  // Newly received server rewards.
  static inline ::Engine::Event<> RewardReceived;
  // Boss reward JSON, rewards JSON, digest and hashstamp of a reward check.
  static inline ::Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>
      RewardReceivedFromServer;

  RequestQueue requestQueue;
};

class OPLUXHandler {
 public:
  // Whether the player has a session on the game server; set by the client
  // as its login succeeds or ends.
  static bool IsLoggedIn() { return isLoggedIn; }
  static inline bool isLoggedIn = false;
  static inline ::Engine::RunWide runWide_{isLoggedIn};
  // Creates the client once; later calls keep it.
  static void StartOPLUXManager();
  // Raised when the client has set the player's data on the server;
  // subscribers stay until they remove themselves.
  static inline ::Engine::Event<> Initialized;
};

}  // namespace OPLUX
