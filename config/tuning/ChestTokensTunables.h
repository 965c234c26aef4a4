#pragma once
// The remote tuning values of the chest-token model: the token caps, the
// new player's boost pool, the base-token video switches, the tutorial
// fights' multipliers and the hardcore range's factors. (The saga and the
// champions chest switch are chest values: ChestsTunables.h.)

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::ChestTokens {

inline constexpr Tunable<int32_t> MAX_TOKENS_CAP{"_GAME_MAX_TOKENS_CAP", 5000};
inline constexpr Tunable<int32_t> MAX_TOKENS_BOOST_CAP{"_GAME_MAX_TOKENS_BOOST_CAP", 5000};
inline constexpr Tunable<int32_t> TOKENS_IN_TUTORIAL{"_GAME_TOKENS_IN_TUTORIAL", 200};
inline constexpr Tunable<bool> CHEST_DISABLE_REFILL_BY_ADS_TOTAL{"_GAME_CHEST_DISABLE_REFILL_BY_ADS_TOTAL", false};
inline constexpr Tunable<bool> CHEST_DISABLE_REFILL_BY_ADS_IF_NOT_NEEDED{
    "_GAME_CHEST_DISABLE_REFILL_BY_ADS_IF_NOT_NEEDED", true};
inline constexpr Tunable<bool> CHEST_TOKENS_CLAMP_ON_ADS{"_GAME_CHEST_TOKENS_CLAMP_ON_ADS", true};
inline constexpr Tunable<bool> USE_TOKENS_MULTIPLIER_ON_SECOND_FIGHT_TUTORIAL{
    "_GAME_USE_TOKENS_MULTIPLIER_ON_SECOND_FIGHT_TUTORIAL", false};
inline constexpr Tunable<bool> USE_TOKENS_MULTIPLIER_ON_FORTH_FIGHT_TUTORIAL{
    "_GAME_USE_TOKENS_MULTIPLIER_ON_FORTH_FIGHT_TUTORIAL", true};
inline constexpr Tunable<float> USE_TOKENS_FIRST_MATCH_MULTIPLIER_VALUE{
    "_GAME_USE_TOKENS_FIRST_MATCH_MULTIPLIER_VALUE", 1.5f};
inline constexpr Tunable<float> USE_TOKENS_FIRST_BOSS_MULTIPLIER_VALUE{"_GAME_USE_TOKENS_FIRST_BOSS_MULTIPLIER_VALUE",
                                                                      2.0f};
inline constexpr Tunable<int32_t> HARDCORE_TOKENS_MODIFIER{"_GAME_HARDCORE_TOKENS_MODIFIER", 2};
inline constexpr Tunable<int32_t> HARDCORE_TOKENS_MODIFIER_FIRST_WIN{"_GAME_HARDCORE_TOKENS_MODIFIER_FIRST_WIN", 5};

}  // namespace PMBindings::Tuning::ChestTokens
