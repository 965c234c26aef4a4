#pragma once
// What every game-server request shares: the player's id on the server and
// where failures are reported. Main thread.

#include <string>

#include "net/server/OPLUXTypes.h"

namespace OPLUX {

class OPLUXRequests {
 public:
  static inline std::string playerID;
  static inline ErrorHandler errorDelegate;
};

}  // namespace OPLUX
