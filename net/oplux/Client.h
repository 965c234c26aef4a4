#pragma once
// The game-server client as the game sees it before the client itself is
// built: whether one runs, its configuration switch, its request queue and
// the events its users subscribe to. OPLUXHandler starts it once. Main
// thread.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "net/oplux/OPLUXTypes.h"

namespace OPLUX {

// The client's one-at-a-time request queue.
class RequestQueue {
 public:
  // Drops every queued request and ignores the answer of the one in flight;
  // the queue is free again and reports itself empty.
  void CancelAll();
  ::Engine::Event<> QueueEmpty;
  int CancelCount() const { return cancelCount_; }

 private:
  int cancelCount_ = 0;
};

struct ClientConfig {
  // The client checks rewards with the server.
  bool checkRewards = false;
};

class Client {
 public:
  // None before OPLUXHandler started it.
  static Client* Instance() { return instance_.get(); }

  static inline ClientConfig Config;
  // Raised once, when the player's data is first set on the server.
  static inline ::Engine::Event<> Initialized;
  static inline ::Engine::Event<const PromotedToLeagueEventArgs&> PromotedToLeague;
  // Boss reward JSON, rewards JSON, digest and hashstamp of a reward check.
  static inline ::Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>
      RewardReceivedFromServer;

  RequestQueue requestQueue;

 private:
  friend class OPLUXHandler;
  static inline std::unique_ptr<Client> instance_;
};

class OPLUXHandler {
 public:
  // Creates the client once; later calls keep it.
  static void StartOPLUXManager();
  // Raised when the client has set the player's data on the server;
  // subscribers stay until they remove themselves.
  static inline ::Engine::Event<> Initialized;
};

}  // namespace OPLUX
