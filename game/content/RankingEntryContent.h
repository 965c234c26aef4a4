#pragma once
// The leaderboard row's templates: another player's row and the player's
// own (which shows its green background).

namespace Quenthal {

inline constexpr const char* kRankingEntryTemplate = "League/RankingEntry";
inline constexpr const char* kRankingEntryPlayerTemplate = "League/RankingEntryPlayer";

// Room of one row, in UI units.
inline constexpr float kRankingEntryWidth = 640;
inline constexpr float kRankingEntryHeight = 84;

void RegisterRankingEntryTemplates();

}  // namespace Quenthal
