#pragma once
// The remote tuning values of clans and friends.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Clans {

// The clan points a clan raid boss fight donates (none at 0 or below).
inline constexpr Tunable<int32_t> CLAN_XP_FOR_RAID_BOSS_FIGHT{"_GAME_CLAN_XP_FOR_RAID_BOSS_FIGHT", 100};
inline constexpr Tunable<int32_t> CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER{"_GAME_CLAN_BOSS_RAIDS_REQUIRED_TEAM_POWER", 400};
// The flat price of a paid clan boss fight, and the divider of the raid
// reward that later boss systems price by (0 or below reads as its default).
inline constexpr Tunable<int32_t> CLAN_BOSS_FIGHT_DIAMOND_COST{"_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST", 50};
inline constexpr Tunable<float> CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER{
    "_GAME_CLAN_BOSS_FIGHT_DIAMOND_COST_DIVIDER", 2.0f};
// ";"-lists of raid diamond rewards of the first boss system and of the later ones.
inline constexpr TextTunable CLAN_BOSS_REWARDS_DIAMONDS{"_GAME_CLAN_BOSS_REWARDS_DIAMONDS", "100;105;110;115;120"};
inline constexpr TextTunable CLAN_BOSS_REWARDS_DIAMONDS_V2{
    "_GAME_CLAN_BOSS_REWARDS_DIAMONDS_V2", "100;102;104;106;108"};
inline constexpr Tunable<int32_t> CREATE_CLAN_PRICE_DIAMONDS{"_GAME_CREATE_CLAN_PRICE_DIAMONDS", 1000};
inline constexpr Tunable<int32_t> CREATE_CLAN_PRICE_GOLD{"_GAME_CREATE_CLAN_PRICE_GOLD", 50000};
inline constexpr Tunable<int32_t> TEAM_MAX_POWER{"_GAME_TEAM_MAX_POWER", 50000};
inline constexpr Tunable<int32_t> MAX_CLAN_MEMBERS_AMOUNT{"_GAME_MAX_CLAN_MEMBERS_AMOUNT", 50};
// Seconds after a battleground request before the automatic one asks again.
inline constexpr Tunable<int32_t> AUTO_GET_CLAN_BATTLEGROUND_TIME{"_GAME_AUTO_GET_CLAN_BATTLEGROUND_TIME", 60};
inline constexpr Tunable<int32_t> JOIN_TO_CLAN_BRIBE{"_GAME_JOIN_TO_CLAN_BRIBE", 200};
inline constexpr Tunable<int32_t> CLAN_STATUE_BASE_AVG_HITS{"_GAME_CLAN_STATUE_BASE_AVG_HITS", 700};
inline constexpr Tunable<float> CLAN_STATUE_1_STAR_THRESHOLD{"_GAME_CLAN_STATUE_1_STAR_THRESHOLD", 0.9f};
inline constexpr Tunable<float> CLAN_STATUE_2_STAR_THRESHOLD{"_GAME_CLAN_STATUE_2_STAR_THRESHOLD", 0.6f};
inline constexpr Tunable<int32_t> MAX_FRIENDS{"_GAME_MAX_FRIENDS", 50};
// The friends popup lists the strongest first, those online before the rest.
inline constexpr Tunable<bool> FRIENDS_SORT{"_GAME_FRIENDS_SORT", true};
inline constexpr Tunable<int32_t> VIP_LEVEL_IN_AVATAR_LIMIT{"_GAME_VIP_LEVEL_IN_AVATAR_LIMIT", 5};
inline constexpr Tunable<bool> MAILBOX_INVITING_ENABLE{"_GAME_MAILBOX_INVITING_ENABLE", true};
// The mailbox runs the service's harmless support commands by itself.
inline constexpr Tunable<bool> GAME_ENABLED_AUTO_EXECUTE_COMMAND{"GAME_ENABLED_AUTO_EXECUTE_COMMAND", true};
// The chat shows its friendly-fight button.
inline constexpr Tunable<bool> PVP_FRIENDLY_BATTLE_AVAILABLE{"_GAME_PVP_FRIENDLY_BATTLE_AVAILABLE", true};
// A chat line's profile of a clan member comes from the clan's own record,
// not from a profile request.
inline constexpr Tunable<bool> USE_CLAN_MEMBER_PROFILE_INSTEAD_OF_GETPROFILE_REQUEST{
    "_GAME_USE_CLAN_MEMBER_PROFILE_INSTEAD_OF_GETPROFILE_REQUEST", false};

}  // namespace PMBindings::Tuning::Clans
