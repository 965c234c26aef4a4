#pragma once
// The two plain forms of the ghost-data store: no request id, digest or
// other signing fields, sent as plain requests.

#include <optional>
#include <string>

#include "net/server/api/AnonymousWWWFormBase.h"

namespace OPLUX {

class RequestCreator {
 public:
  // "AD" = the data; no field when there is none.
  static AnonymousWWWFormBase SetGhostData(const std::optional<std::string>& data);
  // "V" = "1".
  static AnonymousWWWFormBase GetGhostData();
};

}  // namespace OPLUX
