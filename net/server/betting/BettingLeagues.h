#pragma once
// The level leagues of betting: each covers a range of player levels that
// follows the server's league thresholds. Ranges are worked out at run time;
// the name, reward and badge come with the betting configuration.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace OPLUX::Betting {

struct League {
  int32_t index = 0;
  std::string leagueName;
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  int32_t reward = 0;
  // The badge picture's name.
  std::string leagueBadge;
};

// With thresholds t0, t1, ...: league 0 covers levels 0 .. t0 - 1, league i
// covers t(i-1) .. t(i) - 1, the league after the last threshold starts there
// and keeps its configured maxLevel; thresholds past the list are ignored.
// Nothing happens without leagues (`leagues` null or empty) or levelling.
void UpdateLeagueThresholds(std::vector<League>* leagues, bool levellingEnabled,
                            const std::vector<int32_t>& leagueThresholds);

}  // namespace OPLUX::Betting
