#pragma once
// The remote tuning values of the wallet caps and the entry rewards.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Wallet {

inline constexpr Tunable<int32_t> MAX_CAP_DIAMONDS{"_GAME_MAX_CAP_DIAMONDS", 20000000};
inline constexpr Tunable<int32_t> MAX_CAP_RUBIES{"_GAME_MAX_CAP_RUBIES", 100000};
inline constexpr Tunable<float> MAX_CAP_GOLD{"_GAME_MAX_CAP_GOLD", 10000000000.0f};
// A whole number; PM_RemoteParameters answers it as a float.
inline constexpr Tunable<int32_t> MAX_CAP_SKIP_TOKENS{"_GAME_MAX_CAP_SKIP_TOKENS", 1000000};
// What a new player's wallet starts with, and the most hearts kept.
inline constexpr Tunable<int32_t> GOLD_ON_START{"_GAME_GOLD_ON_START", 500};
inline constexpr Tunable<int32_t> DIAMONDS_ON_START{"_GAME_DIAMONDS_ON_START", 10};
inline constexpr Tunable<int32_t> HEARTS{"_GAME_HEARTS", 5000};
// The diamonds paid when the fight tutorial ends.
inline constexpr Tunable<int32_t> CONGRATULATIONS_DIAMONDS{"_GAME_CONGRATULATIONS_DIAMONDS", 100};
inline constexpr TextTunable GEMS_FOR_ENTRY_DAYS{"_GAME_GEMS_FOR_ENTRY_DAYS", "3;7;14"};
inline constexpr TextTunable GEMS_FOR_ENTRY_VALUE{"_GAME_GEMS_FOR_ENTRY_VALUE", "25;50;100"};
inline constexpr Tunable<int32_t> BACK_DAY3_REWARD_GOLD{"_GAME_BACK_DAY3_REWARD_GOLD", 5000};
inline constexpr Tunable<int32_t> BACK_DAY7_REWARD_DIAMONDS{"_GAME_BACK_DAY7_REWARD_DIAMONDS", 250};
inline constexpr Tunable<bool> IS_BACK_DAY3_REWARD_ENABLED{"_GAME_IS_BACK_DAY3_REWARD_ENABLED", false};
inline constexpr Tunable<bool> IS_BACK_DAY7_REWARD_ENABLED{"_GAME_IS_BACK_DAY7_REWARD_ENABLED", false};

}  // namespace PMBindings::Tuning::Wallet
