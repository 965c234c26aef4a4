#pragma once
// The real-time networking service's client, as far as matchmaking uses it
// before a search: whether its connection peer exists, the application id,
// the regions the name server lists (each with its code and the last ping
// measured to it), the connection state towards the name server, and the
// disconnect. Debt: the service's client comes later; until then this is a
// settable stand-in: nothing connects by itself, so whoever plays the name
// server (a test) sets the state and the region list. Static state only;
// main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"

namespace Quenthal {

// One region of the service. A region without a code (empty) is one the
// client cannot name, so it is never pinged.
struct Region {
  std::string Code;
  // The last ping measured to it, in milliseconds.
  int32_t Ping = 0;
  bool HasCode() const { return !Code.empty(); }
};

class RealtimeKitClient {
 public:
  enum class ClientState { Disconnected, ConnectingToNameServer, ConnectedToNameServer };

  // The client's connection peer exists.
  static inline bool peerExists = false;
  // The application id given to the peer.
  static inline std::string appId;
  // The regions the name server listed; none before it answered. Shared,
  // so that a ping writes the region the list holds.
  static inline std::optional<std::vector<std::shared_ptr<Region>>> availableRegions;
  static inline ClientState state = ClientState::Disconnected;

  static bool IsConnectingOrConnectedToNameServer() {
    return state == ClientState::ConnectingToNameServer || state == ClientState::ConnectedToNameServer;
  }
  static void ConnectToNameServer() { state = ClientState::ConnectingToNameServer; }
  static void Disconnect() { state = ClientState::Disconnected; }

  // Plays the name server's answer: connected, with these regions.
  static void SetRegions(const std::vector<Region>& regions) {
    std::vector<std::shared_ptr<Region>> list;
    for (const Region& region : regions) list.push_back(std::make_shared<Region>(region));
    availableRegions = std::move(list);
    state = ClientState::ConnectedToNameServer;
  }

 private:
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{peerExists, appId, availableRegions, state};
};

}  // namespace Quenthal
