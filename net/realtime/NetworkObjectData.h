#pragma once
// One state of a networked object: when the controlling client took it and
// when it arrived here (seconds on the match clock), its place and motion,
// and where rigid-body prediction extrapolates it to. The game's physics
// step for prediction (CalculatePhysics) turns one state into the next
// under the owner's input in force.

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "net/realtime/NetworkInputData.h"
#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking {

struct NetworkObjectData {
  float sendTimestamp = 0;
  float reciveTimestamp = 0;
  ::Engine::Vector3 position{0, 0, 0};
  Quaternion rotation;
  ::Engine::Vector3 velocity{0, 0, 0};
  // Degrees per second about each axis (the engine's bodies turn about z only).
  ::Engine::Vector3 angularVelocity{0, 0, 0};
  ::Engine::Vector3 predictedPosition{0, 0, 0};

  NetworkObjectData GetCopy() const { return *this; }
  void CopyTo(NetworkObjectData& destination) const { destination = *this; }
};

// (state, the owner's input in force (null without one), seconds to advance) → the next state.
using CalculatePhysics =
    std::function<NetworkObjectData(const NetworkObjectData&, const std::shared_ptr<NetworkInputData>&, float)>;

enum class SyncMode : int32_t { None = 0, PositionRotation = 1, RigidbodyPrediction = 2, SimulatedPhysicsPredition = 3 };

}  // namespace Orvandel::Networking
