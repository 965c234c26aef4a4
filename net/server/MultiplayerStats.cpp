/*
 * Keeps one entry per category in a map: SetRanks replaces the ranks and sums the jumps, and the
 * refresh flag makes the next report drop the old sum.
 */
#include "net/server/MultiplayerStats.h"

namespace OPLUX {

void MultiplayerStats::SetRanks(const std::string& category, int32_t globalRank, int32_t countryRank) {
  SetRanks(category, globalRank, globalRank, countryRank, countryRank);
}

void MultiplayerStats::SetRanks(const std::string& category, int32_t globalRank, int32_t oldGlobalRank,
                                int32_t countryRank, int32_t oldCountryRank) {
  Ranks ranks;
  ranks.globalRank = globalRank;
  ranks.countryRank = countryRank;
  // Old minus new, so moving from 12 to 9 gives 3; a following 9 to 10 adds -1 and leaves 2.
  ranks.globalJump = oldGlobalRank - globalRank;
  ranks.countryJump = oldCountryRank - countryRank;
  auto found = ranks_.find(category);
  if (found == ranks_.end()) {
    ranks_.emplace(category, ranks);
    return;
  }
  // Movement accumulates across reports until the category is refreshed.
  if (!found->second.resetJumpsFlag) {
    ranks.globalJump += found->second.globalJump;
    ranks.countryJump += found->second.countryJump;
  }
  // The new entry carries a false resetJumpsFlag, so this assignment also uses up a pending
  // refresh: it affects one report only.
  found->second = ranks;
}

MultiplayerStats::Ranks MultiplayerStats::GetRanks(const std::string& category) {
  auto found = ranks_.find(category);
  return found == ranks_.end() ? Ranks{} : found->second;
}

void MultiplayerStats::SetRefreshFlag(const std::string& category) {
  auto found = ranks_.find(category);
  if (found != ranks_.end()) found->second.resetJumpsFlag = true;
}

void MultiplayerStats::SetRefreshFlags() {
  for (auto& [category, ranks] : ranks_) ranks.resetJumpsFlag = true;
}

}  // namespace OPLUX
