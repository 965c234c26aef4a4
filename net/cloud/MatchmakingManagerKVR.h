#pragma once
// Cloud matchmaking's entry point, for now the least the game asks of it:
// whether the next match is to be against a bot, and the last match asked
// for (the hero id as the class number in text, and whether it counts for
// no highscore). Debt: the search itself comes with the cloud client.
// Static state only; main thread.

#include <optional>
#include <string>

#include "engine/core/RunWide.h"

namespace TarvoskCloud {

class MatchmakingManagerKVR {
 public:
  static inline bool forceBot = false;

  struct MatchRequest {
    std::string heroId;
    bool noHighscore = false;
  };
  static void Match(const std::string& heroId, bool noHighscore) { lastMatch = MatchRequest{heroId, noHighscore}; }
  static inline std::optional<MatchRequest> lastMatch;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{forceBot, lastMatch};
};

}  // namespace TarvoskCloud
