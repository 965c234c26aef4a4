#pragma once
// The remote tuning values of special events, the survival tower, the colosseum, rankings and holidays.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Modes {

// The holiday theme: 0 none, 1 christmas, 2 easter; other numbers read as none.
inline constexpr Tunable<int32_t> HOLIDAYS_TYPE{"_GAME_HOLIDAYS_TYPE", 0};
// The holiday scene's reward: chest types (EnumChestType) and diamond amounts
// of the draw's five bands.
inline constexpr Tunable<int32_t> HOPA_REWARD_CHEST_1{"_GAME_HOPA_REWARD_CHEST_1", 1};
inline constexpr Tunable<int32_t> HOPA_REWARD_DIAMONDS_1{"_GAME_HOPA_REWARD_DIAMONDS_1", 50};
inline constexpr Tunable<int32_t> HOPA_REWARD_DIAMONDS_2{"_GAME_HOPA_REWARD_DIAMONDS_2", 100};
inline constexpr Tunable<int32_t> HOPA_REWARD_DIAMONDS_3{"_GAME_HOPA_REWARD_DIAMONDS_3", 150};
inline constexpr Tunable<int32_t> HOPA_REWARD_CHEST_2{"_GAME_HOPA_REWARD_CHEST_2", 3};
inline constexpr Tunable<bool> SPECIAL_EVENTS_ENABLED{"_GAME_SPECIAL_EVENTS_ENABLED", true};
inline constexpr Tunable<int32_t> SPECIAL_EVENTS_MAX_ID{"_GAME_SPECIAL_EVENTS_MAX_ID", 4};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_TICKETS_LIMIT{"_GAME_SPECIALEVENTS_TICKETS_LIMIT", 5};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_TICKETS_PER_COLLECT{"_GAME_SPECIALEVENTS_TICKETS_PER_COLLECT", 5};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_ENTRY_COST_IN_DIAMONDS{
    "_GAME_SPECIALEVENTS_ENTRY_COST_IN_DIAMONDS", 100};
// The enemy class of each of the 112 tower floors, 0 (WeaponShield) to 5 (Mage).
inline constexpr TextTunable SURVIVAL_TOWER_CLASS_QUEUE{"_GAME_SURVIVAL_TOWER_CLASS_QUEUE",
    "0,1,2,3,4,5,2,4,0,5,1,3,4,5,1,3,2,0,5,3,4,0,2,1,3,4,5,1,2,0,1,4,2,0,3,5,1,0,2,5,4,3,0,1,2,3,4,5,2,4,0,5,1,3,4,5,"
    "1,3,2,0,5,3,4,0,2,1,3,4,5,1,2,0,1,4,2,0,3,5,0,1,2,3,4,5,2,4,0,5,1,3,4,5,1,3,2,0,5,3,4,0,1,2,3,4,5,0,3,2,4,5,0,1"};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_FEE{"_GAME_SURVIVAL_TOWER_FEE", 200};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_FEE_GOLD{"_GAME_SURVIVAL_TOWER_FEE_GOLD", 50000};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_RESTORE_TIME{"_GAME_SURVIVAL_TOWER_RESTORE_TIME", 86400};
// The tower's tickets a day, before the subscription's extra ones.
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_TICKETS_PER_DAY{"_GAME_SURVIVAL_TOWER_TICKETS_PER_DAY", 3};
// How many times a tower document's floors from 480 on are appended again.
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_ADDITIONAL_LEVELS_MULTIPLIER_80{
    "_GAME_SURVIVAL_TOWER_ADDITIONAL_LEVELS_MULTIPLIER_80", 10};
// The colosseum's gold rewards grow with the story: the document's gold is
// then a multiple of the level gold.
inline constexpr Tunable<bool> COLOSSEUM_USE_GOLD_IN_REWARDS{"_GAME_COLOSSEUM_USE_GOLD_IN_REWARDS", false};
inline constexpr Tunable<int32_t> LEADERBOARDS_RECORDS{"_GAME_LEADERBOARDS_RECORDS", 100};
// The colosseum's board is the world's only: its world/country switch hidden.
inline constexpr Tunable<bool> COLOSSEUM_ONLY_WORLD_RANK{"_GAME_COLOSSEUMONLYWORLDRANK", true};
inline constexpr Tunable<int32_t> LEADERBOARDS_AVATAR_CACHE{"_GAME_LEADERBOARDS_AVATAR_CACHE", 25};
inline constexpr Tunable<bool> CHRISTMAS_MENU{"_GAME_CHRISTMAS_MENU", false};
// Opponents of one survival tower run, and of one colosseum run.
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES", 50};
// Opponents standing in a tower fight at once, by floor index: below
// THRESHOLD_1 VALUE_1, below THRESHOLD_2 VALUE_2, else the plain value; and
// the seconds between the tower's timed walk-ins.
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_1{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_1", 5};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_1{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_1", 3};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_2{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_THRESHOLD_2", 10};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_2{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE_VALUE_2", 4};
inline constexpr Tunable<int32_t> SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE{
    "_GAME_SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES_AT_ONCE", 5};
inline constexpr Tunable<float> SURVIVAL_TOWER_TIME_TO_SPAWN_NEXT_ENEMY{"_GAME_SURVIVAL_TOWER_TIME_TO_SPAWN_NEXT_ENEMY",
                                                                        3};
inline constexpr Tunable<int32_t> COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES{
    "_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES", 250};
// The colosseum run: the opponents the fight prepares at once, a perk choice
// after every this many victories, perk offers that change each day of the
// week, the week hero's talisman chance (a draw of 0..9 at most this) and
// the later opponents' stage factors.
inline constexpr Tunable<int32_t> COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES_LOAD{
    "_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES_LOAD", 30};
inline constexpr Tunable<int32_t> COMPETITIVE_PERKS_PER_LEVELS_AMOUNT{"_GAME_COMPETITIVE_PERKS_PER_LEVELS_AMOUNT", 3};
inline constexpr Tunable<bool> COLOSSEUM_DIFFERENT_PERKS_EVERY_DAY{"_GAME_COLOSSEUM_DIFFERENT_PERKS_EVERY_DAY", false};
inline constexpr Tunable<int32_t> COLOSSEUM_CHANCE_FOR_TALISMAN_SKILL{"_GAME_COLOSSEUM_CHANCE_FOR_TALISMAN_SKILL", 10};
inline constexpr Tunable<bool> COLOSSEUM_USE_DIFFICULTY_MULTIPLIER_ON_LATER_STAGES{
    "_GAME_COLOSSEUM_USE_DIFFICULTY_MULTIPLIER_ON_LATER_STAGES", true};

// The heroic challenge's settings document (JSON); empty: the built-in one.
inline constexpr TextTunable EVENTS_REMOTE_SETTINGS{"_GAME_EVENTS_REMOTE_SETTINGS", ""};
// The heroic challenge's bonus prices and levels (JSON); empty: the built-in one.
inline constexpr TextTunable BONUSES_REMOTE_SETTINGS{"_GAME_BONUSES_REMOTE_SETTINGS", ""};

}  // namespace PMBindings::Tuning::Modes
