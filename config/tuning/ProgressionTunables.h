#pragma once
// The remote tuning values of progression gates, hero rules and stamina.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Progression {

inline constexpr Tunable<int32_t> QUICKFIGHT_UNLOCK_AT_LEVEL{"_GAME_QUICKFIGHT_UNLOCK_AT_LEVEL", 4};
inline constexpr Tunable<int32_t> HEROVALLEY_UNLOCK_AT_LEVEL{"_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", 10};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_POTIONS{"_GAME_HERO_VALLEY_UNLOCK_LEVEL_POTIONS", 10};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS{
    "_GAME_HERO_VALLEY_UNLOCK_LEVEL_PATH_OF_GODS", 20};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS{"_GAME_HERO_VALLEY_UNLOCK_LEVEL_WORLD_BOSS", 40};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS{
    "_GAME_HERO_VALLEY_UNLOCK_LEVEL_ENCHANTMENTS", 60};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER{
    "_GAME_HERO_VALLEY_UNLOCK_LEVEL_SURVIVAL_TOWER", 60};
inline constexpr Tunable<int32_t> HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE{
    "_GAME_HERO_VALLEY_UNLOCK_LEVEL_MYTHIC_FORGE", 120};
// A won story fight's stars: 3 above this share of the party's health
// (whole percent), 2 above the second, else 1.
inline constexpr Tunable<int32_t> HP_PERCENT_FOR_THREE_STARS{"_GAME_HP_PERCENT_FOR_THREE_STARS", 80};
inline constexpr Tunable<int32_t> HP_PERCENT_FOR_TWO_STARS{"_GAME_HP_PERCENT_FOR_TWO_STARS", 50};
// Which scripted tutorial fight locks the hub for the first chest: the first
// when on, the second when off.
inline constexpr Tunable<bool> TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST{"_GAME_TUTORIAL_FIRST_FIGHT_UNLOCKING_CHEST",
                                                                    false};
inline constexpr Tunable<int32_t> SKINS_UNLOCK_AT_LEVEL{"_GAME_SKINS_UNLOCK_AT_LEVEL", 5};
inline constexpr Tunable<int32_t> CLANS_INVITATION_AT_LEVEL{"_GAME_CLANS_INVITATION_AT_LEVEL", 13};
inline constexpr Tunable<int32_t> SPECIAL_EVENTS_UNLOCK_AT_LEVEL{"_GAME_SPECIAL_EVENTS_UNLOCK_AT_LEVEL", 14};
// The level the hub's event entry and its icon open at (announced as this
// level itself, not the one after).
inline constexpr Tunable<int32_t> NEW_EVENT_LEVEL{"_GAME_NEW_EVENT_LEVEL", 20};
inline constexpr Tunable<int32_t> LEVEL_REQUIRED_GUILDS{"_GAME_LEVEL_REQUIRED_GUILDS", 20};
inline constexpr Tunable<int32_t> LEVEL_REQUIRED_SURVIVAL_TOWER{"_GAME_LEVEL_REQUIRED_SURVIVAL_TOWER", 10};
// The first hardcore story level; PM_RemoteParameters answers it minus 1.
inline constexpr Tunable<int32_t> HARDCORE_MODE_FROM_LEVEL{"_GAME_HARDCORE_MODE_FROM_LEVEL", 900};
// The frontier from which the story map shows its normal/hard toggle.
inline constexpr Tunable<int32_t> SHOWHARDMODEINFOFROMLVL{"_GAME_SHOWHARDMODEINFOFROMLVL", 60};
// The daily story fights before the VIP bonus, and those a subscription adds.
inline constexpr Tunable<int32_t> STORY_MODE_DAILY_FIGHTS_LIMIT{"_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT", 1000};
inline constexpr Tunable<int32_t> STORY_MODE_DAILY_FIGHTS_LIMIT_SUB{"_GAME_STORY_MODE_DAILY_FIGHTS_LIMIT_SUB", 1000};
inline constexpr Tunable<bool> DIAMONDS_ON_ARENA_LEVELS{"_GAME_DIAMONDS_ON_ARENA_LEVELS", false};
// The skip-token prices of skipping one and ten story fights, comma-separated.
inline constexpr TextTunable SKIP_COST{"_GAME_SKIP_COST", "1,10"};
inline constexpr Tunable<bool> USE_ONLY_ONE_CHARACTER{"_GAME_ONE_CHARACTER_CHOSE", true};
// With a party of one not the rule, the item screen's more options (smelt
// among them) open once the unlocked classes exceed this.
inline constexpr Tunable<int32_t> SMELTING_UNLOCK_FROM_3_CHARACTERS_IN_TEAM{
    "_GAME_SMELTING_UNLOCK_FROM_3_CHARACTERS_IN_TEAM", 3};
inline constexpr Tunable<bool> DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY{
    "_GAME_DISABLE_UNLOCKABLE_BASIC_HEROES_AUTOMATICALLY", true};
inline constexpr Tunable<int32_t> BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER{
    "_GAME_BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER", 10};
inline constexpr Tunable<bool> ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED{
    "_GAME_ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED", true};
inline constexpr Tunable<int32_t> GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER{"_GAMES_BOOSTED_AFTER_UNLOCK_CHARACTER", 10};
inline constexpr Tunable<int32_t> TUTORIAL_SKILLS_COUNT_REMAINDER{"_GAME_TUTORIAL_SKILLS_COUNT_REMAINDER", 2};
inline constexpr Tunable<int32_t> TIME_TO_GENERATE_ENEMIES{"_GAME_TIME_TO_GENERATE_ENEMIES", 300};
inline constexpr Tunable<int32_t> MAX_STAMINA{"_GAME_MAX_STAMINA", 50};
inline constexpr Tunable<int32_t> STAMINA_RESTORE_TIME{"_GAME_STAMINA_RESTORE_TIME", 60};
inline constexpr Tunable<int32_t> STAMINA_COST_TO_START_PVP{"_GAME_STAMINA_COST_TO_START_PVP", 10};
inline constexpr Tunable<int32_t> STAMINA_COST_TO_START_LEVEL{"_GAME_STAMINA_COST_TO_START_LEVEL", 15};
inline constexpr Tunable<int32_t> STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED{
    "_GAME_STAMINA_COST_TO_START_LEVEL_ALREADY_PASSED", 10};
inline constexpr Tunable<int32_t> LESS_STAMINA_PER_STARS{"_GAME_LESS_STAMINA_PER_STARS", 5};
inline constexpr Tunable<int32_t> STAMINA_COST_TO_START_BOSS{"_GAME_STAMINA_COST_TO_START_BOSS", 20};

// The story resets. A big reset opens at the reset point plus one step per
// reset taken (the next included) and sends the player back at most the
// largest drop below it; a small reset opens at one small step per reset.
inline constexpr Tunable<int32_t> STORY_RESET_POINT{"_GAME_STORY_RESET_POINT", 900};
inline constexpr Tunable<int32_t> STORY_RESET_VALUE_PER_LEVEL{"_GAME_STORY_RESET_VALUE_PER_LEVEL", 50};
inline constexpr Tunable<int32_t> STORY_MAX_RESET_LEVEL{"_GAME_STORY_MAX_RESET_LEVEL", 200};
inline constexpr Tunable<int32_t> SMALL_STORY_RESET_VALUE_PER_LEVEL{"_GAME_SMALL_STORY_RESET_VALUE_PER_LEVEL", 60};
// Skill points a small reset pays.
inline constexpr Tunable<int32_t> SMALL_STORY_RESET_SKILLS_REWARD{"_GAME_SMALL_STORY_RESET_SKILLS_REWARD", 30};
// Gold the first big reset pays, and what each later one adds.
inline constexpr Tunable<int32_t> STORY_RESET_GOLD_REWARD{"_GAME_STORY_RESET_GOLD_REWARD", 1000000};
inline constexpr Tunable<int32_t> STORY_RESET_GOLD_REWARD2{"_GAME_STORY_RESET_GOLD_REWARD2", 50000};
// The story reset's gold and item bonus factors.
inline constexpr Tunable<float> STORY_RESET_GOLD_BONUS{"_GAME_STORY_RESET_GOLD_BONUS", 2.0f};
inline constexpr Tunable<float> STORY_RESET_ITEMS_BONUS{"_GAME_STORY_RESET_ITEMS_BONUS", 2.0f};
// Factors a story reset level adds to the heroes' HP and damage.
inline constexpr Tunable<float> STORY_RESET_HP_BONUS{"_GAME_STORY_RESET_HP_BONUS", 1.0f};
inline constexpr Tunable<float> STORY_RESET_DAMAGE_BONUS{"_GAME_STORY_RESET_DAMAGE_BONUS", 1.0f};

}  // namespace PMBindings::Tuning::Progression
