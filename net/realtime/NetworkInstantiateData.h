#pragma once
// The description of one existing networked object that the master sends
// a newcomer: its template path, place and view id. It travels as the
// kit's custom type 65 ('A'); its payload is the position x, y, z and the
// rotation x, y, z, w as big-endian IEEE singles, the view id as a
// big-endian 32-bit int (32 bytes in all), then the path's ASCII bytes
// with neither length nor terminator (the payload's length says where it
// ends).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking::PhotonCore {

struct NetworkInstantiateData {
  static constexpr uint8_t TypeCode = 65;
  static constexpr size_t FixedBytes = 32;

  std::string prefabName;
  ::Engine::Vector3 position{0, 0, 0};
  Quaternion rotation;
  int32_t viewID = 0;

  // Appends the payload; returns its length.
  size_t Serialize(std::string& out) const;
  // Reads a payload whole; none when it is shorter than the fixed part.
  static std::optional<NetworkInstantiateData> Deserialize(const std::string& payload);
  CustomValue ToValue() const;
  // None for a value of another kind or type.
  static std::optional<NetworkInstantiateData> FromValue(const NetworkValue& value);
};

// Every byte below 128: only such a path travels in the payload.
bool IsAsciiPath(const std::string& path);

}  // namespace Orvandel::Networking::PhotonCore
