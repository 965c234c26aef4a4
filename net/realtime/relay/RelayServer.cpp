#include "net/realtime/relay/RelayServer.h"

#include "engine/net/TcpConnection.h"
#include "net/realtime/kit/RoomCore.h"
#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Relay {

namespace {
// Often enough that a silent client goes within a tenth of a second of its limit.
constexpr int32_t kTickMs = 100;

}  // namespace

RelayServer::RelayServer(Log log) : log_(std::move(log)) {}

RelayServer::~RelayServer() { Stop(); }

int64_t RelayServer::NowMs() const { return ::Engine::TcpClockMs() - startedMs_; }

bool RelayServer::Start(uint16_t port, std::string& error) {
  if (server_) return true;
  startedMs_ = ::Engine::TcpClockMs();
  // The core and the server call each other only on the network thread.
  core_ = std::make_unique<Kit::RoomCore>(
      [this](int32_t client, std::string payload) { server_->Send(client, std::move(payload)); },
      [this](int32_t client) { server_->Drop(client); }, log_);
  ::Engine::TcpFrameServer::Handlers handlers;
  handlers.opened = [this](int32_t client) { core_->Opened(client, NowMs()); };
  handlers.frame = [this](int32_t client, std::string payload) { core_->Received(client, payload, NowMs()); };
  handlers.closed = [this](int32_t client, const std::string& reason) { core_->Closed(client, reason); };
  handlers.tick = [this] { core_->Tick(NowMs()); };
  server_ = ::Engine::TcpFrameServer::Listen(port, Kit::Wire::MaxFrame, kTickMs, std::move(handlers), error);
  if (!server_) {
    core_.reset();
    return false;
  }
  port_ = server_->Port();
  log_("Relay: listening on 127.0.0.1:" + std::to_string(port_));
  // Only now: the sinks above reach the server through server_.
  server_->Start();
  return true;
}

void RelayServer::Stop() {
  if (server_) server_->Stop();
  server_.reset();
  core_.reset();
}

}  // namespace Orvandel::Networking::Relay
