#pragma once
// What the networked views need of their connection beyond IConnection:
// the layer's internal messages (sent to every client, the sender
// included), the room kit that serialises the views, and the connection's
// own life, which ends when the connection does (its object may stay to
// the end of the frame, and views may outlive it).

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "net/realtime/messages/ParameterMessages.h"

namespace Orvandel::Networking {

namespace Kit {
class RoomKit;
}

class IConnectionInternal {
 public:
  // The interest group whose view states a late comer receives only once
  // it has synchronised.
  static constexpr uint8_t ConnectAfterStartGroup = 10;

  virtual ~IConnectionInternal() = default;
  ::Engine::Event<const Messages::InternalMessage&> internalMessageRecived;
  virtual void SendInternalMessage(const Messages::InternalMessage& message) = 0;
  // Null without one.
  virtual Kit::RoomKit* kit() = 0;
  virtual ::Engine::LifetimeToken ConnectionLife() const = 0;
};

}  // namespace Orvandel::Networking
