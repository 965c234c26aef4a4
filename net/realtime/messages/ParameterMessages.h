#pragma once
// The two records that carry loosely typed parameters after a flags byte:
// a game message (PublicMessage, three parameters) and the layer's own
// internal message (InternalMessage, four; id 1000 is a view's active
// state). A parameter is written only when its flag is set, and its flag
// is set exactly when the parameter is a value of the tag table: a
// parameter that cannot be written is left out with its flag cleared (and
// the tagged writer's error line), so the reader never misreads the rest.

#include <array>
#include <cstdint>

#include "net/realtime/NetworkValue.h"
#include "net/realtime/messages/CustomMessages.h"

namespace Orvandel::Networking::Messages {

struct PublicMessage {
  enum class PARAMETERS_FLAG : uint8_t { none = 0, parameter1 = 1, parameter2 = 2, parameter3 = 4 };
  NetworkValue messageID = int32_t{-1};
  NetworkValue parameter1 = NoValue(), parameter2 = NoValue(), parameter3 = NoValue();
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct InternalMessage {
  enum class PARAMETERS_FLAG : uint8_t { none = 0, parameter1 = 1, parameter2 = 2, parameter3 = 4, parameter4 = 8 };
  NetworkValue messageID = int32_t{-1};
  NetworkValue parameter1 = NoValue(), parameter2 = NoValue(), parameter3 = NoValue(), parameter4 = NoValue();
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

}  // namespace Orvandel::Networking::Messages
