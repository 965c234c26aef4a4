#pragma once
// The match clock: seconds since the start the master announced, on the
// room service's server time. The difference is taken in 32-bit wrapping
// arithmetic, so a start just before the server timestamp wraps still reads
// right after it. One per connection; main thread.

#include <cstdint>

#include "net/realtime/IConnection.h"

namespace Orvandel::Networking::Misc {

class NetworkGameTime final : public INetworkGameTime {
 public:
  explicit NetworkGameTime(IConnection& connection) : connection_(&connection) {}

  float inputDelay() const override { return inputDelayInternal; }
  float timestamp() const override;
  int32_t startGameTime() const override { return startGameTimeInternal; }
  float timeModifier() const override { return timeModifierInternal; }
  // The input delay from the highest "ping" of the other players and the
  // local round trip (kept when nobody else is in the room).
  void UpdateTimeModifier() override;
  void GameStart(int32_t startGameTime) override;

  float inputDelayInternal = 0;
  int32_t startGameTimeInternal = 0;
  float timeModifierInternal = 0;

 private:
  IConnection* connection_;
};

}  // namespace Orvandel::Networking::Misc
