/*
 * Turns the thresholds into adjoining level ranges, writing each league's end and the next one's
 * start in one step.
 */
#include "net/server/betting/BettingLeagues.h"

namespace OPLUX::Betting {

void UpdateLeagueThresholds(std::vector<League>* leagues, bool levellingEnabled,
                            const std::vector<int32_t>& leagueThresholds) {
  if (!leagues || !levellingEnabled || leagues->empty()) return;
  auto& list = *leagues;
  list[0].minLevel = 0;
  for (size_t i = 0; i < leagueThresholds.size() && i < list.size(); ++i) {
    list[i].index = static_cast<int32_t>(i);
    // Thresholds 5 and 10 give three leagues the ranges 0 to 4, 5 to 9, and from 10 on.
    if (i + 1 < list.size()) list[i + 1].minLevel = leagueThresholds[i];
    list[i].maxLevel = leagueThresholds[i] - 1;
  }
}

}  // namespace OPLUX::Betting
