#pragma once
// The message records of networked views: one announced (its template
// path, id and place), one destroyed, and one view's synchronised state.

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "net/realtime/NetworkValue.h"
#include "net/realtime/messages/CustomMessages.h"

namespace Orvandel::Networking::Messages {

struct NetworkViewCreate {
  std::string prefabPath;
  int32_t networkViewID = -1;  // packed
  ::Engine::Vector3 position{0, 0, 0};
  Quaternion rotation;
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct NetworkViewDestroy {
  int32_t networkViewID = -1;  // packed
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

struct NetworkViewSyncData {
  int32_t networkViewID = -1;  // packed
  ::Engine::Vector3 position{0, 0, 0};
  Quaternion rotation;
  ::Engine::Vector3 velocity{0, 0, 0};
  ::Engine::Vector3 angularVelocity{0, 0, 0};
  float timestamp = -1;
  void Serialize(MessageWriter& writer) const;
  void Deserialize(MessageReader& reader);
};

}  // namespace Orvandel::Networking::Messages
