/*
 * Connects the frame-based room kit to a relay over TCP. TcpLink passes calls on to the engine's
 * connection and translates its events; the room logic stays in FrameRoomKit. The address is
 * parsed from text separately, then used to make the link and kept for the log line written when
 * the relay greets the kit.
 */
#include "net/realtime/kit/RelayRoomKit.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/net/TcpConnection.h"
#include "net/realtime/kit/RoomWire.h"

namespace Orvandel::Networking::Kit {

namespace {

class TcpLink final : public IKitLink {
 public:
  explicit TcpLink(const RelayAddress& address)
      : tcp_(::Engine::TcpConnection::Create(address.host, address.port, Wire::MaxFrame)) {}

  void Open() override { tcp_->Connect(); }
  void Send(std::string payload) override { tcp_->Send(std::move(payload)); }
  void Close() override { tcp_->Close(); }
  std::deque<LinkEvent> Drain() override {
    std::deque<LinkEvent> events;
    for (::Engine::TcpEvent& event : tcp_->Drain()) {
      // Whatever is neither Opened nor Frame is passed on as Closed.
      const auto type = event.type == ::Engine::TcpEvent::Type::Opened  ? LinkEvent::Type::Opened
                        : event.type == ::Engine::TcpEvent::Type::Frame ? LinkEvent::Type::Frame
                                                                        : LinkEvent::Type::Closed;
      events.push_back({type, std::move(event.data), event.atMs});
    }
    return events;
  }
  // The wall clock, which stamps what arrives: keep-alive and server time
  // are real time, whatever pace the frames keep.
  int64_t NowMs() const override { return ::Engine::TcpClockMs(); }

 private:
  std::unique_ptr<::Engine::TcpConnection> tcp_;
};

}  // namespace

std::optional<RelayAddress> RelayAddress::Parse(std::string_view text) {
  // Splits at the last colon, so earlier ones stay in the host: "a:b:4000" gives host "a:b" and
  // port 4000.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view portText = text.substr(colon + 1);
  uint32_t port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The number must fill the rest of the text: "host:" and "host:40x" both fail.
  if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) return std::nullopt;
  return RelayAddress{std::string(text.substr(0, colon)), static_cast<uint16_t>(port)};
}

// The base is built before address_, so the link reads the address before it is moved from.
RelayRoomKit::RelayRoomKit(RelayAddress address)
    : FrameRoomKit(std::make_unique<TcpLink>(address)), address_(std::move(address)) {}

void RelayRoomKit::Welcomed() { ::Engine::Debug::Log("Real-time: connected to " + address_.Text()); }

}  // namespace Orvandel::Networking::Kit
