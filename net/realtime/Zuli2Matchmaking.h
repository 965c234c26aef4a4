#pragma once
// The glue between cloud matchmaking and the real-time session, for now its
// match slot: the last match the cloud service reported, none before the
// first. The fight's result report reads it. Static state only; main thread.

#include <optional>

#include "net/cloud/MatchData.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class Zuli2Matchmaking {
 public:
  static inline std::optional<TarvoskCloud::Matchmaking::MatchData> MatchmakingGameConnectionData;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MatchmakingGameConnectionData};
};

}  // namespace Quenthal
