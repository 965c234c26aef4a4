#pragma once
// The small custom data of the player's game-server profile. A subclass adds
// the members to send and writes them as one JSON object; the client keeps
// that text in the profile (PlayerProfile::SetSmallCustomData) and sends it
// with the player-data request.

#include <string>

#include "engine/json/JsonValue.h"

namespace OPLUX {

class SmallCustomData {
 public:
  virtual ~SmallCustomData() = default;

  // The members to send, as a JSON object.
  virtual Engine::JsonValue ToJsonValue() const = 0;
  std::string ToJson() const { return ToJsonValue().ToJson(); }

 protected:
  SmallCustomData() = default;
  SmallCustomData(const SmallCustomData&) = default;
  SmallCustomData& operator=(const SmallCustomData&) = default;
};

}  // namespace OPLUX
