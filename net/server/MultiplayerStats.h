#pragma once
// The player's last known global and country rank per score category and
// how far each moved since the movement was last reset. Memory only: it
// starts empty in every run. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/RunWide.h"

namespace OPLUX {

class MultiplayerStats {
 public:
  struct Ranks {
    // -1: unknown.
    int32_t globalRank = -1;
    int32_t countryRank = -1;
    // Places gained (old rank - new rank; positive is an improvement).
    int32_t globalJump = 0;
    int32_t countryJump = 0;
    // The next update starts the jumps afresh instead of adding to them.
    bool resetJumpsFlag = false;
  };

  // New ranks with no movement.
  static void SetRanks(const std::string& category, int32_t globalRank, int32_t countryRank);
  // New ranks and the movement from the old ones, added to the movement
  // stored unless the category's refresh flag is set.
  static void SetRanks(const std::string& category, int32_t globalRank, int32_t oldGlobalRank, int32_t countryRank,
                       int32_t oldCountryRank);
  // The stored entry, else unknown ranks (not stored).
  static Ranks GetRanks(const std::string& category);
  // Marks a known category's movement to start afresh; unknown ones: nothing.
  static void SetRefreshFlag(const std::string& category);
  static void SetRefreshFlags();

 private:
  static inline std::map<std::string, Ranks> ranks_;
  static inline ::Engine::RunWide runWide_{ranks_};
};

}  // namespace OPLUX
