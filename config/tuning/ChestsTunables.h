#pragma once
// The remote tuning values of chests, their contents and their timers (times in seconds).
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Chests {

inline constexpr TextTunable CHESTS_SAGA{"_GAME_CHESTS_SAGA",
    "0,0,0,16,0,1,0,0,1,0,0,15,0,0,1,0,0,0,16,0,0,0,0,1,0,1,0,0,0,0,16,0,0,0,0,1,0,0,1,0,16,0,0,1,0,0,1,0,0,0,0,"
    "14,0,0,1,0,0,0,1,0,0,16,0,1,0,1,0,0,0,0,16,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,0,0,0,0,1,0,0,1,0,0,0,16,0,0,0,0,"
    "1,0,1,0,0,16,0,1,0,0,0,0,1,0,0,16,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,0,0,0,1,0,16,0,0,1,0,1,0,0,0,0,1,0,0,0,0,"
    "1,0,0,14,0,0,0,0,16,0,0,1,0,0,0,0,1,0,0,1,0,16,0,1,0,0,0,0,1,0,1,0,0,0,0,14,0,0,0,0,1,0,0,1,0,0,0,0,15,0,0,1,"
    "0,0,0,0,1,0,0,1,0,16,0,1,0,0,0,0,1,0,16,0,0,0,0,14,0,0,0,0,1,0,0,16,0"};
inline constexpr Tunable<bool> CHAMPIONS_CHEST_ENABLED{"_GAME_CHAMPIONS_CHEST_ENABLED", true};
inline constexpr Tunable<int32_t> CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK{
    "_GAME_CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK", 10};
inline constexpr Tunable<int32_t> CHAMPIONS_CHEST_RESTORE_TIME{"_GAME_CHAMPIONS_CHEST_RESTORE_TIME", 86400};
// ";"-lists: the sponsor chest's refill times by tutorial stage, and its
// chance modifiers.
inline constexpr TextTunable SPONSOR_CHEST_TIME{"_GAME_SPONSOR_CHEST_TIME", "0;3600;14400;28800;43200"};
inline constexpr TextTunable SPONSOR_CHEST_CHANCE_MODIFIERS{"_GAME_SPONSOR_CHEST_CHANCE_MODIFIERS", "30;40;50;75"};
inline constexpr Tunable<int32_t> MAX_LEVEL_PER_CHEST_REWARD_GOLD{"_GAME_MAX_LEVEL_PER_CHEST_REWARD_GOLD", 60};
inline constexpr Tunable<int32_t> MAX_LEVEL_PER_CHEST_REWARD_DIAMOND{"_GAME_MAX_LEVEL_PER_CHEST_REWARD_DIAMOND", 40};
inline constexpr Tunable<int32_t> MAX_LEVEL_PER_CHEST_REWARD_ITEM{"_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEM", 40};
inline constexpr Tunable<int32_t> MAX_GOLD_FROM_CHEST{"_GAME_MAX_GOLD_FROM_CHEST", 24000};
inline constexpr Tunable<bool> SKINS_ENABLED{"_GAME_SKINS_ENABLED", true};
inline constexpr Tunable<int32_t> CHEST_TIME_REDUCTION_FOR_AD{"_GAME_CHEST_TIME_REDUCTION_FOR_AD", 3600};
// A whole number; PM_RemoteParameters answers it as a float.
inline constexpr Tunable<int32_t> BIG_CHEST_CHANCE{"_GAME_BIG_CHEST_CHANCE_IN_PVP", 30};
inline constexpr Tunable<int32_t> SMALL_PACK_COST{"_GAME_SMALL_PACK_COST", 30};
inline constexpr Tunable<int32_t> BIG_PACK_COST{"_GAME_BIG_PACK_COST", 60};
inline constexpr Tunable<int32_t> BOSS_PACK_COST{"_GAME_BOSS_PACK_COST", 60};
inline constexpr Tunable<int32_t> SPARKING_PACK_COST{"_GAME_SPARKING_PACK_COST", 120};
inline constexpr Tunable<int32_t> GRAND_PACK_COST{"_GAME_GRAND_PACK_COST", 120};
inline constexpr TextTunable ARMORY_PACKS_PRICES{"_GAME_ARMORY_PACKS_PRICES", "200;2500;50;250"};

// Chest refill times: the ramp of the first chests, one step per chest added
// (";"-list), then each chest's own time.
inline constexpr TextTunable NORMAL_CHEST_TIME{
    "_GAME_NORMAL_CHEST_TIME", "0;1800;20;20;20;20;50;60;120;180;300;600;1200;1800;2700;3600;7200"};
inline constexpr Tunable<int32_t> FREE_PACK_RESTORE_TIME_LEVEL_1{"_GAME_FREE_PACK_RESTORE_TIME_LEVEL_1", 7200};
inline constexpr Tunable<int32_t> FREE_PACK_RESTORE_TIME_LEVEL_2{"_GAME_FREE_PACK_RESTORE_TIME_LEVEL_2", 21600};
inline constexpr Tunable<int32_t> CHEST_RESTORE_TIME_SPARKING{"_GAME_CHEST_RESTORE_TIME_SPARKING", 43200};
inline constexpr Tunable<int32_t> CHEST_RESTORE_TIME_GRAND{"_GAME_CHEST_RESTORE_TIME_GRAND", 43200};
inline constexpr Tunable<int32_t> CHEST_RESTORE_TIME_BOSS{"_GAME_CHEST_RESTORE_TIME_BOSS", 21600};

// Chest contents: the reward levels of gold, diamonds and item cards past the
// hardcore level and past each currency's maximum level.
inline constexpr Tunable<int32_t> HARDCORE_REWARDS_MODIFIER_PER_LEVEL_GOLD{
    "_GAME_HARDCORE_REWARDS_MODIFIER_PER_LEVEL_GOLD", 20};
// The roll and the preview read the diamonds key with defaults of their own.
inline constexpr Tunable<int32_t> HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS{
    "_GAME_HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS", 20};
inline constexpr Tunable<int32_t> HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS_PREVIEW{
    "_GAME_HARDCORE_REWARDS_MODIFIER_PER_LEVEL_DAIMONDS", 10};
inline constexpr Tunable<int32_t> HARDCORE_ITEMS_QUANTITY_MODIFIER_PER_LEVEL{
    "_GAME_HARDCORE_ITEMS_QUANTITY_MODIFIER_PER_LEVEL", 60};
inline constexpr Tunable<int32_t> MAX_LEVEL_PER_CHEST_REWARD_GOLD_DIVIDER{
    "_GAME_MAX_LEVEL_PER_CHEST_REWARD_GOLD_DIVIDER", 2};
inline constexpr Tunable<int32_t> MAX_LEVEL_PER_CHEST_REWARD_ITEMS_DIVIDER{
    "_GAME_MAX_LEVEL_PER_CHEST_REWARD_ITEMS_DIVIDER", 4};

// Factors of the currency chances in hardcore levels.
inline constexpr Tunable<float> HARDCORE_DIAMONDS_CHANCES_MODIFICATOR{
    "_GAME_HARDCORE_DIAMONDS_CHANCES_MODIFICATOR", 0.5f};
inline constexpr Tunable<float> HARDCORE_SKIP_TOKENS_CHANCES_MODIFICATOR{
    "_GAME_HARDCORE_SKIP_TOKENS_CHANCES_MODIFICATOR", 1.0f};
inline constexpr Tunable<float> HARDCORE_GOLD_CHANCES_MODIFICATOR{"_GAME_HARDCORE_GOLD_CHANCES_MODIFICATOR", 1.0f};

// Gold: the least of a roll, and the extra gold per level past a threshold
// while the cap is ignored.
inline constexpr Tunable<int32_t> MIN_GOLD_FROM_CHEST{"_GAME_MIN_GOLD_FROM_CHEST", 25};
// The gold of the tutorial's chests: the same key with a default of its own.
inline constexpr Tunable<int32_t> TUTORIAL_CHEST_GOLD{"_GAME_MIN_GOLD_FROM_CHEST", 50};
inline constexpr Tunable<bool> IGNORE_MAX_GOLD_FROM_CHEST{"_IGNORE_MAX_GOLD_FROM_CHEST", true};
inline constexpr Tunable<int32_t> CHEST_ADDITIONAL_GOLD_THRESHOLD{"_CHEST_ADDITIONAL_GOLD_THRESHOLD", 1329};
inline constexpr Tunable<int32_t> CHEST_ADDITIONAL_GOLD_VALUE{"_CHEST_ADDITIONAL_GOLD_VALUE", 12};
inline constexpr Tunable<int32_t> SKIP_TOKENS_IN_CHESTS{"_GAME_SKIP_TOKENS_IN_CHESTS", 1};

// Chances in percent of a resource and of books: purchased BigItems chests,
// other purchased chests, and the rest.
inline constexpr Tunable<float> CHEST_CHANCE_FOR_RESOURCE_BIGITEMS{"_GAME_CHEST_CHANCE_FOR_RESOURCE_BIGITEMS", 20.0f};
inline constexpr Tunable<float> CHEST_CHANCE_FOR_RESOURCE_PURCHASED{"_GAME_CHEST_CHANCE_FOR_RESOURCE_PURCHASED", 10.0f};
inline constexpr Tunable<float> CHEST_CHANCE_FOR_RESOURCE{"_GAME_CHEST_CHANCE_FOR_RESOURCE", 2.5f};
inline constexpr Tunable<float> CHEST_CHANCE_FOR_BOOK_BIGITEMS{"_GAME_CHEST_CHANCE_FOR_BOOK_BIGITEMS", 20.0f};
inline constexpr Tunable<float> CHEST_CHANCE_FOR_BOOK_PURCHASED{"_GAME_CHEST_CHANCE_FOR_BOOK_PURCHASED", 10.0f};
inline constexpr Tunable<float> CHEST_CHANCE_FOR_BOOK{"_GAME_CHEST_CHANCE_FOR_BOOK", 4.0f};

// Items: the first chests opened that give only common items, and the item
// factor of a boss chest in the story's hard mode.
inline constexpr Tunable<int32_t> CHEST_NUMBER_FORCED_RARITY_COMMON{"_GAME_CHEST_NUMBER_FORCED_RARITY_COMMON", 3};
inline constexpr Tunable<float> HARDMODE_ITEMS_QUANTITY_MODIFIER_IN_BOSSCHEST{
    "_GAME_HARDMODE_ITEMS_QUANTITY_MODIFIER_IN_BOSSCHEST", 10.0f};
// The refills-left counters of the chest-token pool show only once none are left.
inline constexpr Tunable<bool> CHEST_DISABLE_ADS_LIMIT_LABEL{"_GAME_CHEST_DISABLE_ADS_LIMIT_LABEL", true};
inline constexpr Tunable<bool> CHEST_DISABLE_DIAMONDS_LIMIT_LABEL{"_GAME_CHEST_DISABLE_DIAMONDS_LIMIT_LABEL", true};

}  // namespace PMBindings::Tuning::Chests
