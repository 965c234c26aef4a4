#pragma once
// The room kit's view of its relay, as far as matchmaking uses it before a
// search: whether a relay is there to reach (set when the game is given a
// relay address), the application id, the regions the relay serves (each
// with its code and the last round trip measured to it, by
// RegionPingManager), the connection state towards that list, and the
// disconnect. One relay serves every region, so asking for the list gives
// every code at once when the layer has a kit to reach it with; without one
// the ask stays pending, and a test plays the answer with SetRegions.
// Static state only; main thread.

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

  // A relay is there to reach.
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
  static void ConnectToNameServer();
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
