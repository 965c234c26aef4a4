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

// The quick match: a live search needs more trophies than this.
inline constexpr Tunable<int32_t> MM_MAX_TROPHIES_TO_FORCE_BOT_ONLY{"_GAME_MM_MAX_TROPHIES_TO_FORCE_BOT_ONLY", 500};
inline constexpr Tunable<bool> MATCHMAKING_PINGING_AVAILABLE{"_GAME_MATCHMAKING_PINGING_AVAILABLE", true};
// The real-time regions a live search may be matched in, by code.
inline constexpr TextTunable MATCHMAKING_AVAILABLE_REGIONS{"_GAME_MATCHMAKING_AVAILABLE_REGIONS",
                                                           "eu,us,usw,cae,asia,jp,au,sa,in,ru,rue,kr"};
inline constexpr Tunable<float> MATCHMAKING_THRESHOLD_INCREASE{"_GAME_MATCHMAKING_THRESHOLD_INCREASE", 0.1f};
// Seconds a live quick-match search waits for its opponent's hand-shake
// before it turns into a bot fight.
inline constexpr Tunable<float> MATCHMAKING_TIME_TO_FORCE_BOT{"_GAME_MATCHMAKING_TIME_TO_FORCE_BOT", 8.0f};
// Generated quick-match bots. The numbered families (trophy rows, power
// rows, hit counts, regeneration factors) are read from their prefixes.
inline constexpr Tunable<float> MM_BOT_POWER_PER_REDUCTION{"_GAME_MM_BOT_POWER_PER_REDUCTION", 1000.0f};
inline constexpr Tunable<float> MM_BOT_POWER_MODIFIER_PER_REDUCTION{"_GAME_MM_BOT_POWER_MODIFIER_PER_REDUCTION", 0.004f};
inline constexpr Tunable<float> MM_BOT_MAX_POWER_MODIFIER_REDUCTION{"_GAME_MM_BOT_MAX_POWER_MODIFIER_REDUCTION", 0.65f};
inline constexpr Tunable<bool> MM_BOT_USE_LIFESTEAL{"_GAME_MM_BOT_USE_LIFESTEAL", true};
inline constexpr Tunable<float> BOT_LIFESTEAL_REDUCTION{"_GAME_BOT_LIFESTEAL_REDUCTION", 0.9f};
inline constexpr Tunable<float> BOT_HPREGEN_REDUCTION{"_GAME_BOT_HPREGEN_REDUCTION", 0.9f};
// Bots built from another player's stored party, and mirrors.
inline constexpr Tunable<bool> MM_USE_BOT_UD{"_GAME_MM_USE_BOT_UD", true};
inline constexpr Tunable<int32_t> MM_UD_TROPHIES_TO_NOT_USE_THIS_MATCHMAKING{
    "_GAME_MM_UD_TROPHIES_TO_NOT_USE_THIS_MATCHMAKING", 0};
inline constexpr Tunable<float> MM_UD_MAX_POWER_DIFF_MAX{"_GAME_MM_UD_MAX_POWER_DIFF_MAX", 0.5f};
inline constexpr Tunable<int32_t> MM_UD_MAX_TROPHY_DIFF{"_GAME_MM_UD_MAX_TROPHY_DIFF", 50};
inline constexpr Tunable<float> MM_UD_MAX_TROPHY_DIFF_MULTI_0{"_GAME_MM_UD_MAX_TROPHY_DIFF_MULTI_0", 1.5f};
inline constexpr Tunable<float> MM_UD_MAX_TROPHY_DIFF_MULTI_1{"_GAME_MM_UD_MAX_TROPHY_DIFF_MULTI_1", 2.0f};
inline constexpr Tunable<float> MM_UD_MAX_TROPHY_DIFF_MULTI_2{"_GAME_MM_UD_MAX_TROPHY_DIFF_MULTI_2", 3.0f};
inline constexpr Tunable<float> MM_UD_MAX_TROPHY_DIFF_MULTI_3{"_GAME_MM_UD_MAX_TROPHY_DIFF_MULTI_3", 4.0f};
inline constexpr Tunable<int32_t> MM_UD_ALLOWED_POWER_DIFF_ON_PLAYER_POWER_LOWER_THAN{
    "_GAME_MM_UD_ALLOWED_POWER_DIFF_ON_PLAYER_POWER_LOWER_THAN", 500000000};
inline constexpr Tunable<bool> MM_UD_SORT_BY_POWER{"_GAME_MM_UD_SORT_BY_POWER", false};
inline constexpr Tunable<bool> MM_UD_USE_RANDOM_AVAILABLE{"_GAME_MM_UD_USE_RANDOM_AVAILABLE", false};
inline constexpr Tunable<bool> BOT_MM_UD_MIRROR_IF_TOO_WEAK{"_GAME_BOT_MM_UD_MIRROR_IF_TOO_WEAK", true};
inline constexpr Tunable<float> BOT_MM_UD_MIRROR_IF_TOO_WEAK_PARAM{"_GAME_BOT_MM_UD_MIRROR_IF_TOO_WEAK_PARAM", 0.1f};
inline constexpr Tunable<bool> BOT_MM_UD_FALLBACK_WITH_MIRROR{"_GAME_BOT_MM_UD_FALLBACK_WITH_MIRROR", true};
inline constexpr Tunable<bool> BOT_MM_UD_MIRROR_RANDOM_CLASS{"_GAME_BOT_MM_UD_MIRROR_RANDOM_CLASS", true};
inline constexpr Tunable<bool> LOWER_DIFFICULTY_BOTS_PVP_ON_LOW_TROPHY{"_GAME_LOWER_DIFFICULTY_BOTS_PVP_ON_LOW_TROPHY", true};
// Old 3v3 fights that may still be granted a one-fighter opponent team.
inline constexpr Tunable<int32_t> OHERO_LOWER_OPPONENT_TEAM_FAMOUNT{"_GAME_OHERO_LOWER_OPPONENT_TEAM_FAMOUNT", 50};

}  // namespace PMBindings::Tuning::Pvp
