#pragma once
// The loopback relay: the room core (kit/RoomCore.h) behind a TCP frame
// server on 127.0.0.1, for games of this machine to meet in rooms. Server
// time is milliseconds since the relay started. The core runs on the
// server's one network thread; Start and Stop on any other.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class TcpFrameServer;
}

namespace Orvandel::Networking::Kit {
class RoomCore;
}

namespace Orvandel::Networking::Relay {

class RelayServer {
 public:
  // Each log line: the listening line from Start's thread, the rest from
  // the network thread.
  using Log = std::function<void(const std::string&)>;

  explicit RelayServer(Log log);
  ~RelayServer();
  RelayServer(const RelayServer&) = delete;
  RelayServer& operator=(const RelayServer&) = delete;

  // Port 0 takes a free one. Logs "Relay: listening on 127.0.0.1:<port>";
  // false (with the reason in error) when the port cannot be bound.
  bool Start(uint16_t port, std::string& error);
  void Stop();
  uint16_t Port() const { return port_; }

 private:
  int64_t NowMs() const;

  Log log_;
  int64_t startedMs_ = 0;
  uint16_t port_ = 0;
  std::unique_ptr<Kit::RoomCore> core_;
  std::unique_ptr<::Engine::TcpFrameServer> server_;
};

}  // namespace Orvandel::Networking::Relay
