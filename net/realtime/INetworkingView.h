#pragma once
// A networked object's view as the connection and the game see it: its id,
// owner and control, the state it hands the game, and how it predicts.

#include <cstdint>

#include "engine/core/Event.h"
#include "net/realtime/NetworkObjectData.h"

namespace Engine {
class Rigidbody;
}

namespace Orvandel::Networking {

class INetworkingView {
 public:
  virtual ~INetworkingView() = default;
  virtual int32_t viewID() const = 0;
  virtual int32_t ownerID() const = 0;
  virtual bool isMine() const = 0;
  virtual bool isScene() const = 0;
  virtual bool isControlledByMe() const = 0;
  // The state the game should show now.
  virtual ::Engine::Event<const NetworkObjectData&>& setPositionEvent() = 0;
  // This client became the controller of a scene view.
  virtual ::Engine::Event<>& gainControllEvent() = 0;
  virtual SyncMode syncMode() const = 0;
  virtual void SetSyncMode(SyncMode mode) = 0;
  virtual float rigidbodyForwardPrediction() const = 0;
  virtual void SetRigidbodyForwardPrediction(float seconds) = 0;
  virtual ::Engine::Rigidbody* myRigidbody() const = 0;
  virtual void SetMyRigidbody(::Engine::Rigidbody* body) = 0;
  virtual const CalculatePhysics& calculatePhysics() const = 0;
  virtual void SetCalculatePhysics(CalculatePhysics physics) = 0;
};

}  // namespace Orvandel::Networking
