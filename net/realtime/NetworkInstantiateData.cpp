/*
 * Packs the description of a networked object into bytes by shifting, so the result does not
 * depend on the host's byte order, and reads it back. ToValue wraps the bytes under the type code;
 * FromValue checks kind and code before Deserialize sees them. Writer and reader must keep the
 * same field order.
 */
#include "net/realtime/NetworkInstantiateData.h"

#include <bit>

namespace Orvandel::Networking::PhotonCore {

namespace {
void PutBigEndian(std::string& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
uint32_t GetBigEndian(const std::string& in, size_t at) {
  uint32_t v = 0;
  // The cast keeps a negative char from sign-extending over the higher bytes.
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(in[at + i]);
  return v;
}
}  // namespace

size_t NetworkInstantiateData::Serialize(std::string& out) const {
  const size_t start = out.size();
  for (float f : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
    PutBigEndian(out, std::bit_cast<uint32_t>(f));
  PutBigEndian(out, static_cast<uint32_t>(viewID));
  out += prefabName;
  // Counts the appended bytes alone, as out may already hold others: a 5-character path gives 37.
  return out.size() - start;
}

std::optional<NetworkInstantiateData> NetworkInstantiateData::Deserialize(const std::string& payload) {
  if (payload.size() < FixedBytes) return std::nullopt;
  NetworkInstantiateData d;
  float f[7];
  for (size_t i = 0; i < 7; ++i) f[i] = std::bit_cast<float>(GetBigEndian(payload, 4 * i));
  d.position = {f[0], f[1], f[2]};
  d.rotation = {f[3], f[4], f[5], f[6]};
  // Seven four-byte floats fill offsets 0 to 27.
  d.viewID = static_cast<int32_t>(GetBigEndian(payload, 28));
  // At exactly 32 bytes this is an empty path.
  d.prefabName = payload.substr(FixedBytes);
  return d;
}

CustomValue NetworkInstantiateData::ToValue() const {
  CustomValue value;
  value.typeCode = TypeCode;
  Serialize(value.payload);
  return value;
}

std::optional<NetworkInstantiateData> NetworkInstantiateData::FromValue(const NetworkValue& value) {
  const auto* custom = std::get_if<CustomValue>(&value);
  if (!custom || custom->typeCode != TypeCode) return std::nullopt;
  return Deserialize(custom->payload);
}

bool IsAsciiPath(const std::string& path) {
  for (char c : path)
    if (static_cast<unsigned char>(c) >= 128) return false;
  return true;
}

}  // namespace Orvandel::Networking::PhotonCore
