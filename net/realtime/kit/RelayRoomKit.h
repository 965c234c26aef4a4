#pragma once
// The game's room kit: the relay program's client over TCP (relay/README.md).
// Its link's worker thread only queues what arrives; the kit reads it in
// Service(), on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/realtime/kit/FrameRoomKit.h"

namespace Orvandel::Networking::Kit {

struct RelayAddress {
  std::string host;
  uint16_t port = 0;
  // "host:port" with a port from 1 to 65535; none otherwise.
  static std::optional<RelayAddress> Parse(std::string_view text);
  std::string Text() const { return host + ":" + std::to_string(port); }
};

class RelayRoomKit final : public FrameRoomKit {
 public:
  explicit RelayRoomKit(RelayAddress address);

 private:
  void Welcomed() override;
  RelayAddress address_;
};

}  // namespace Orvandel::Networking::Kit
