#pragma once
// The remote tuning values of PvP, matchmaking and leagues.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Pvp {

// The bounds of the quick match's per-class difficulty modifier against bots.
inline constexpr Tunable<float> PVP_MODIFICATOR_MIN_UD_MM{"_GAME_PVP_MODIFICATOR_MIN_UD_MM", -0.5f};
inline constexpr Tunable<float> PVP_MODIFICATOR_MAX_UD_MM{"_GAME_PVP_MODIFICATOR_MAX_UD_MM", 1.0f};
inline constexpr Tunable<float> PVP_MODIFICATOR_PER_WIN_STREAK{"_GAME_PVP_MODIFICATOR_PER_WIN_STREAK", 0.05f};
inline constexpr Tunable<float> PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD{
    "_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE_UD", 1.5f};
inline constexpr Tunable<float> PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE{
    "_GAME_PVP_MODIFICATOR_PER_WIN_STREAK_DROP_ON_LOSE", 10.0f};
inline constexpr Tunable<int32_t> PVP_OPPONENTS_POOL{"_GAME_PVP_OPPONENTS_POOL", 15};
inline constexpr Tunable<int32_t> PVP_OPPONENTS_POOL_MIN{"_GAME_PVP_OPPONENTS_POOL_MIN", 15};
// The level window of asynchronous opponents in percent, "above;below".
inline constexpr TextTunable PVP_LEVEL_MATCHING_OPPONENTS{"_PVP_LEVEL_MATCHING_OPPONENTS", "10;20"};
inline constexpr Tunable<bool> MATCHMAKING_PVP_VS_BOT_ONLY{"_GAME_MATCHMAKING_PVP_VS_BOT_ONLY", true};
// The chance that a bot posing as a live opponent fakes a lost connection.
inline constexpr Tunable<float> MATCHMAKING_BOT_CHANCE_TO_SIMULATE_DC{"_GAME_MATCHMAKING_BOT_CHANCE_TO_SIMULATE_DC", 0.01f};
inline constexpr Tunable<int32_t> MATCHMAKING_MAX_AVAILABLE_PING{"_GAME_MAX_AVAILABLE_PING", 100};
inline constexpr Tunable<bool> PVP_GAMES_LIMIT_ENABLED{"_GAME_PVP_GAMES_LIMIT_ENABLED", true};
inline constexpr Tunable<bool> PVP_GAMES_LIMIT_ONLY_WINS{"_GAME_PVP_GAMES_LIMIT_ONLY_WINS", false};
inline constexpr Tunable<int32_t> PVP_GAMES_LIMIT_BASE{"_GAME_PVP_GAMES_LIMIT_BASE", 50};
inline constexpr Tunable<int32_t> PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE{
    "_GAME_PVP_GAMES_LIMIT_PER_10_LEVEL_INCREASE", 10};
inline constexpr Tunable<int32_t> PVP_GAMES_LIMIT_MAX{"_GAME_PVP_GAMES_LIMIT_MAX", 50};
inline constexpr Tunable<int32_t> POG_GAMES_LIMIT_BASE{"_GAME_POG_GAMES_LIMIT_BASE", 3};
inline constexpr Tunable<int32_t> POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE{
    "_GAME_POG_GAMES_LIMIT_PER_60_LEVEL_INCREASE", 1};
inline constexpr Tunable<int32_t> POG_GAMES_LIMIT_MAX{"_GAME_POG_GAMES_LIMIT_MAX", 3};
inline constexpr TextTunable REWARDS_FOR_RESETTING_TROPHIES{"_GAME_REWARDS_FOR_RESETTING_TROPHIES",
    R"({"1000":100,"1500":250,"2000":500,"3000":1000,"4000":1500,"5000":2000,"10000":2500})"};

// Old 3v3 fights that may still be granted a one-fighter opponent team.
inline constexpr Tunable<int32_t> OHERO_LOWER_OPPONENT_TEAM_FAMOUNT{"_GAME_OHERO_LOWER_OPPONENT_TEAM_FAMOUNT", 50};

}  // namespace PMBindings::Tuning::Pvp
