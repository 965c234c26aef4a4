#pragma once
// What every game-server request shares: the player's id on the server and
// where failures are reported (every handler added hears every failure).
// Main thread.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"

namespace OPLUX {

class OPLUXRequests {
 public:
  static inline std::string playerID;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{playerID};
  // Error type, message (the reply's "Err" text for OPLUX errors), and the
  // request that failed.
  static inline ::Engine::Event<ErrorType, const std::string&, const std::string&> errorDelegate;
};

}  // namespace OPLUX
