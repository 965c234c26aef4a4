#include "net/realtime/messages/ParameterMessages.h"

#include <cstddef>


namespace Orvandel::Networking::Messages {

namespace {

// The flags byte, then the id and each flagged parameter as tagged values.
template <size_t N>
void WriteParameters(MessageWriter& w, const NetworkValue& id, const std::array<const NetworkValue*, N>& parameters) {
  // Without its id the first parameter would be read as the id.
  if (!CustomMessages::CheckWritable(id)) return w.Refuse();
  uint8_t flags = 0;
  // One that cannot be written is named as the tagged writer would name
  // it, and its flag stays clear.
  for (size_t i = 0; i < N; ++i)
    if (!IsNone(*parameters[i]) && CustomMessages::CheckWritable(*parameters[i])) flags |= static_cast<uint8_t>(1u << i);
  w.Byte(flags);
  CustomMessages::WriteAsType(id, w);
  for (size_t i = 0; i < N; ++i)
    if (flags & (1u << i)) CustomMessages::WriteAsType(*parameters[i], w);
}

template <size_t N>
void ReadParameters(MessageReader& r, NetworkValue& id, const std::array<NetworkValue*, N>& parameters) {
  const uint8_t flags = r.Byte();
  id = CustomMessages::GetNextValue(r);
  for (size_t i = 0; i < N; ++i) *parameters[i] = flags & (1u << i) ? CustomMessages::GetNextValue(r) : NoValue();
}

}  // namespace

void PublicMessage::Serialize(MessageWriter& w) const {
  WriteParameters<3>(w, messageID, {&parameter1, &parameter2, &parameter3});
}
void PublicMessage::Deserialize(MessageReader& r) {
  ReadParameters<3>(r, messageID, {&parameter1, &parameter2, &parameter3});
}

void InternalMessage::Serialize(MessageWriter& w) const {
  WriteParameters<4>(w, messageID, {&parameter1, &parameter2, &parameter3, &parameter4});
}
void InternalMessage::Deserialize(MessageReader& r) {
  ReadParameters<4>(r, messageID, {&parameter1, &parameter2, &parameter3, &parameter4});
}

}  // namespace Orvandel::Networking::Messages
