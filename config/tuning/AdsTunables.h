#pragma once
// The remote tuning values of advertising and free rewards.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Ads {

// The key has no leading underscore.
inline constexpr Tunable<bool> MENU_ADS_ENABLED{"GAME_MENU_ADS_ENABLED", true};
inline constexpr Tunable<int32_t> INTERSTITIALS_FREQUENCY{"_GAME_FREQUENCY_OF_INTERSTITIALS", 10};
// The menu interstitial's lowest passed story level and its least spacing in
// seconds of server time (both keys without a leading underscore).
inline constexpr Tunable<int32_t> MENU_ADS_LEVEL{"GAME_MENU_ADS_LEVEL", 20};
inline constexpr Tunable<int32_t> MENU_ADS_TIME{"GAME_MENU_ADS_TIME", 120};
inline constexpr Tunable<int32_t> ADS_RESTORE_TIME{"_GAME_ADS_RESTORE_TIME", 43200};
inline constexpr Tunable<int32_t> ADS_LIMIT{"_GAME_ADS_LIMIT", 10};
inline constexpr Tunable<int32_t> ADS_LIMIT_NO_PAYERS{"_GAME_ADS_LIMIT_NO_PAYERS", 15};
inline constexpr Tunable<int32_t> ADS_LIMIT_SHOP_PER_DAY{"_GAME_ADS_LIMIT_SHOP_PER_DAY", 20};
inline constexpr Tunable<int32_t> ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS{"_GAME_ADS_LIMIT_SHOP_PER_DAY_NO_PAYERS", 50};
inline constexpr Tunable<int32_t> LIMITED_ADS_UNTIL_LEVEL{"_GAME_LIMITED_ADS_UNTIL_LEVEL", 20};
inline constexpr Tunable<int32_t> LIMITED_ADS_UNTIL_LEVEL_HI_TIER{"_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER", 40};
inline constexpr Tunable<int32_t> LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL{
    "_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL", 20};
inline constexpr Tunable<int32_t> LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER{
    "_GAME_LIMITED_CHEST_TOKENS_REFILL_AD_UNTIL_LEVEL_HI_TIER", 40};
// ","-list of country codes; FR is listed twice in the shipped list, kept as it stands.
inline constexpr TextTunable TOP_TIER_COUNTRY{"_GAME_TOP_TIER_COUNTRIES", "DE,US,FR,AU,CH,AT,NZ,LB,SA,FR,BE,SE,NL,DK"};
inline constexpr Tunable<bool> FREE_DIAMONDS_ENABLED{"_GAME_BRIBES_ENABLED", false};
inline constexpr Tunable<int32_t> REWARD_VIDEO_DIAMONDS_TIER_1{"_GAME_REWARD_VIDEOFORCOINS_TIER_1", 5};
inline constexpr Tunable<int32_t> REWARD_VIDEO_DIAMONDS_TIER_2{"_GAME_REWARD_VIDEOFORCOINS_TIER_2", 10};
inline constexpr Tunable<int32_t> REWARD_FACEBOOK{"_GAME_REWARD_FACEBOOK", 10};
inline constexpr Tunable<int32_t> REWARD_RATE{"_GAME_REWARD_RATE", 0};
inline constexpr Tunable<bool> RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED{
    "_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED", false};

}  // namespace PMBindings::Tuning::Ads
