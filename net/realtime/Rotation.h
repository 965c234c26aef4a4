#pragma once
// The layer's rotations are quaternions; the engine's objects turn about z
// only, in degrees. These convert between the two (a quaternion's turn
// about other axes is dropped).

#include <cmath>
#include <numbers>

#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking {

inline Quaternion QuaternionFromZ(float degrees) {
  const float half = degrees * std::numbers::pi_v<float> / 360.0f;
  return {0, 0, std::sin(half), std::cos(half)};
}

inline float ZDegrees(const Quaternion& q) {
  return 2.0f * std::atan2(q.z, q.w) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace Orvandel::Networking
