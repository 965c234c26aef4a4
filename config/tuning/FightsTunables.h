#pragma once
// The remote tuning values of fighters and fight modes.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include <limits>

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Fights {

inline constexpr Tunable<bool> IS_AUTOPLAY_MODE_ENABLED{"_GAME_IS_AUTOPLAY_MODE_ENABLED", true};
// Auto battle may be offered at all; its speed buttons from this story level.
inline constexpr Tunable<bool> IS_AUTOBATTLE_MODE_AVAILABLE{"_IS_AUTOBATTLE_MODE_AVAILABLE", true};
inline constexpr Tunable<int32_t> AUTOBATTLE_MULTIPLIERS_LEVEL{"_AUTOBATTLE_MULTIPLIERS_LEVEL", 10};
// The cinematic bars show while the mentor speaks.
inline constexpr Tunable<bool> CINEMATIC_VIEW_ON_SPEACH_ENABLED{"_GAME_CINEMATIC_VIEW_ON_SPEACH_ENABLED", true};
inline constexpr Tunable<bool> NO_HURT_ANIMATIONS{"_GAME_NO_HURT_ANIMATIONS", true};
inline constexpr Tunable<float> ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION{
    "_GAME_ARCHER_CHANCE_TO_AVOID_HURT_ANIMATION", 0.25f};
inline constexpr Tunable<float> CHARACTER_MAX_POSSIBLE_STATS_HP{"_GAME_CHARACTER_MAX_POSSIBLE_STATS_HP", 75000000.0f};
// At or below this view width (over the reference width) the world boss's
// camera may go further left.
inline constexpr Tunable<float> WORLD_BOSS_RATIO_TO_FURTHER_BOUNDARY{"_GAME_WORLD_BOSS_RATIO_TO_FURTHER_BOUNDARY",
                                                                   0.9f};
inline constexpr Tunable<float> CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE{
    "_GAME_CHARACTER_MAX_POSSIBLE_STATS_MIN_DAMAGE", 10000000.0f};
inline constexpr Tunable<int32_t> SKILL_LEVEL_LIMIT__DMG{"_GAME_SKILL_LEVEL_LIMIT__DMG", 500};
inline constexpr Tunable<int32_t> SKILL_LEVEL_LIMIT__HEALTH{"_GAME_SKILL_LEVEL_LIMIT__HEALTH", 2500};
// A whole percentage; PM_RemoteParameters answers the factor (/ 100).
inline constexpr Tunable<int32_t> BLOCK_DAMAGE_REDUCTION{"_GAME_BLOCK_DAMAGE_REDUCTION", 15};
inline constexpr Tunable<int32_t> MYTHICSKILL_ASSASSIN_SHURIKENS{"_GAME_MYTHICSKILL_ASSASSIN_SHURIKENS", 6};
inline constexpr Tunable<int32_t> MYTHICSKILL_REAPER_SPIKES{"_GAME_MYTHICSKILL_REAPER_SPIKES", 3};
inline constexpr Tunable<int32_t> HARDCORE_MODE_LEVEL_THRESHOLD{"_GAME_HARDCORE_MODE_LEVEL_THRESHOLD", 60};
inline constexpr Tunable<int32_t> HARDCORE_BASE_LEVEL_TRANSITION{"_GAME_HARDCORE_BASE_LEVEL_TRANSITION", 60};
inline constexpr Tunable<float> ENEMIES_POWER_HARDCORE_DMG{"_GAME_ENEMIES_POWER_HARDCORE_DMG", 0.0002f};
inline constexpr Tunable<float> ENEMIES_POWER_HARDCORE_HP{"_GAME_ENEMIES_POWER_HARDCORE_HP", 0.0002f};
inline constexpr Tunable<int32_t> PATH_OF_GODS_USE_SPECIAL_RULE{"_GAME_PATH_OF_GODS_USE_SPECIAL_RULE", 1};
inline constexpr Tunable<float> REALTIME_PVP_DAMAGE_REDUCTION{"_GAME_REALTIME_PVP_DAMAGE_REDUCTION", 0.4f};
inline constexpr Tunable<float> PVP_HP_MULTIPLIER{"_GAME_PVP_HP_MULTIPLIER", 1.0f};
inline constexpr Tunable<float> PVP_XP_PERCENT_PER_WIN{"_GAME_PVP_XP_PERCENT_PER_WIN", 0.05f};
inline constexpr Tunable<float> SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER{
    "_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 1.5f};
inline constexpr Tunable<float> SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER{
    "_GAME_SPECIAL_EVENT_SKILLSINGER_DMG_MULTIPLIER", 1.75f};
// The document has no cooldown key: the health key counts for both.
inline constexpr Tunable<float> SPECIAL_EVENT_SKILLSINGER_CD_DECREASE{
    "_GAME_SPECIAL_EVENT_SKILLSINGER_HP_MULTIPLIER", 0.3f};
inline constexpr Tunable<float> SPECIAL_EVENT_SUMO_CD_DECREASE{"_GAME_SPECIAL_EVENT_SUMO_CD_DECREASE", 0.5f};
// The special events' bosses scale with the party: health as hits of the
// party's best damage, damage as a share of its best health. BossKiller
// reads the BossControl keys with defaults of its own.
inline constexpr Tunable<int32_t> SPECIAL_EVENT_BOSS_CONTROL_HP{"_GAME_SPECIAL_EVENT_BOSS_CONTROL_HP", 35};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_BOSS_CONTROL_DMG{"_GAME_SPECIAL_EVENT_BOSS_CONTROL_DMG", 15};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_BOSS_KILLER_HP{"_GAME_SPECIAL_EVENT_BOSS_CONTROL_HP", 20};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_BOSS_KILLER_DMG{"_GAME_SPECIAL_EVENT_BOSS_CONTROL_DMG", 20};
// The Survival event's opponents: health in hits of the party's best damage,
// and the hits of theirs the party's best health takes.
inline constexpr Tunable<int32_t> SPECIAL_EVENT_SURVIVAL_HITS_HP{"_GAME_SPECIAL_EVENT_SURVIVAL_HITS_HP", 10};
inline constexpr Tunable<int32_t> SPECIAL_EVENT_SURVIVAL_HITS_DMG{"_GAME_SPECIAL_EVENT_SURVIVAL_HITS_DMG", 11};
inline constexpr Tunable<float> SURVIVAL_TOWER_HP_MULTIPLIER{"_GAME_SURVIVAL_TOWER_HP_MULTIPLIER", 1.0f};
inline constexpr Tunable<float> SURVIVAL_TOWER_XP_PERCENT_PER_WIN{"_GAME_SURVIVAL_TOWER_XP_PERCENT_PER_WIN", 0.15f};
inline constexpr Tunable<float> CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION{
    "_GAME_CLAN_FIGHTS_OPPONENTS_DAMAGE_REDUCTION", 0.2f};

inline constexpr Tunable<float> FIREBALL_MAX_DISTANCE{"_GAME_FIREBALL_MAX_DISTANCE", 900.0f};
// How long a freezing weapon's blow freezes its target, in seconds.
inline constexpr Tunable<float> WEAPON_FREEZE_TIME{"_GAME_WEAPON_FREEZE_TIME", 1.5f};

// The opponents' HP and damage factors in a story arena fight whose party
// has fewer than three heroes.
inline constexpr Tunable<float> REDUCED_HP_ON_SMALLER_TEAM{"_GAME_REDUCED_HP_ON_SMALLER_TEAM", 0.7f};
inline constexpr Tunable<float> REDUCED_DMG_ON_SMALLER_TEAM{"_GAME_REDUCED_DMG_ON_SMALLER_TEAM", 0.7f};
// The colosseum hero's starting heal-after-kill perks: a Reaper, Archer or
// Mage, and the other classes.
inline constexpr Tunable<int32_t> COLOSSEUM_INITIAL_HEAL_ON_KILL_ARCHER_REAPER_MAGE{
    "_GAME_COLOSSEUM_INITIAL_HEAL_ON_KILL_ARCHER_REAPER_MAGE", 1};
inline constexpr Tunable<int32_t> COLOSSEUM_INITIAL_HEAL_ON_KILL_OTHER{"_GAME_COLOSSEUM_INITIAL_HEAL_ON_KILL_OTHER", 2};
// A clan raid lifts the heroes' damage and HP towards the boss's scale.
inline constexpr Tunable<bool> USE_AUTOBALANCE_TO_BOSS_RAIDS{"_GAME_USE_AUTOBALANCE_TO_BOSS_RAIDS", true};
inline constexpr Tunable<float> BOSS_RAIDS_AUTOBALANCE_DAMAGE{"_GAME_BOSS_RAIDS_AUTOBALANCE_DAMAGE", 0.002f};
inline constexpr Tunable<float> BOSS_RAIDS_AUTOBALANCE_LERP_DAMAGE{"_GAME_BOSS_RAIDS_AUTOBALANCE_LERP_DAMAGE", 0.3f};
inline constexpr Tunable<float> BOSS_RAIDS_AUTOBALANCE_HP{"_GAME_BOSS_RAIDS_AUTOBALANCE_HP", 15.0f};
inline constexpr Tunable<float> BOSS_RAIDS_AUTOBALANCE_LERP_HP{"_GAME_BOSS_RAIDS_AUTOBALANCE_LERP_HP", 0.5f};
// Against a live opponent the weaker side is lifted to this share of the
// stronger one's damage and HP.
inline constexpr Tunable<bool> USE_AUTOBALANCE_PARAMETERS{"_GAME_USE_AUTOBALANCE_PARAMETERS", false};
inline constexpr Tunable<float> MAX_DIFF_IN_PVP_POWER{"_GAME_MAX_DIFF_IN_PVP_POWER", 0.5f};

// Dynamic difficulty: the switch, the bounds of the stored modifier (whole
// percent) that a read clamps to, and the least steps of a win and a loss.
inline constexpr Tunable<bool> DDA_ENABLED{"_GAME_DDA_ENABLED", true};
inline constexpr Tunable<int32_t> DDA_MIN_VALUE{"_GAME_DDA_MIN_VALUE", -20};
inline constexpr Tunable<int32_t> DDA_MAX_VALUE{"_GAME_DDA_MAX_VALUE", 1000};
inline constexpr Tunable<int32_t> DDA_INCREASE_VALUE{"_GAME_DDA_INCREASE_VALUE", 2};
inline constexpr Tunable<int32_t> DDA_DECREASE_VALUE{"_GAME_DDA_DECREASE_VALUE", 3};

// Fighters: class dodge values from the remote document (off: the class
// records' own), the regeneration cap, the world boss's weakness factor,
// the real-time fight's frame-time steps.
inline constexpr Tunable<bool> USE_REMOTE_DODGE_VALUES{"_GAME_USE_REMOTE_DODGE_VALUES", false};
inline constexpr Tunable<float> MAX_CAP_HP_REGEN{"_GAME_MAX_CAP_HP_REGEN", 10000000000.0f};
inline constexpr Tunable<float> WORLD_BOSS_DMG_BONUS_FOR_CLASS{"_GAME_WORLD_BOSS_DMG_BONUS_FOR_CLASS", 5.0f};
inline constexpr Tunable<bool> REAL_TIME_PVP_USE_FPS_MOVEMENT{"_GAME_REAL_TIME_PVP_USE_FPS_MOVEMENT", false};
// A real-time fight's position reports: one key gives both the report's
// interval and the glide's length, each with its own default when unset.
inline constexpr Tunable<float> REAL_TIME_PVP_SYNC_INTERVAL{"_GAME_REAL_TIME_PVP_SYNC_INTERVAL", 1.0f};
inline constexpr Tunable<float> REAL_TIME_PVP_GLIDE_TIME{"_GAME_REAL_TIME_PVP_SYNC_INTERVAL", 0.5f};
// Strong story and raid opponents use their skills without the warning.
inline constexpr Tunable<bool> ADDITIONAL_REQUIREMENTS_TO_WARN_BEFORE_SKILL{
    "_GAME_ADDITIONAL_REQUIREMENTS_TO_WARN_BEFORE_SKILL", true};


// A fighter's damage intake and healing: the raid boss's reduction per level
// above 750 and its cap, the poison weakness, the highest damage one hit may
// cost a computer fighter and a player's one (unset: no cap), the healing
// and life-steal caps as shares of max HP, and whether real-time PvP also
// cuts healing.
inline constexpr Tunable<float> BOSS_RAID_PERCENT_DAMAGE_REDUCTION_PER_LEVEL_AFTER_750{
    "_GAME_BOSS_RAID_PERCENT_DAMAGE_REDUCTION_PER_LEVEL_AFTER_750_V2", 0.001f};
inline constexpr Tunable<float> BOSS_PERCENT_DAMAGE_REDUCTION_MAX_VALUE{
    "_GAME_BOSS_PERCENT_DAMAGE_REDUCTION_MAX_VALUE_V2", 0.9f};
inline constexpr Tunable<float> ENCHANTMENTS_POISON_WEAKNESS_MODIFIER{"_GAME_ENCHANTMENTS_POISON_WEAKNESS_MODIFIER",
                                                                      0.1f};
inline constexpr Tunable<float> OPPONENT_MAX_GOT_DAMAGE{"_GAME_OPPONENT_MAX_GOT_DAMAGE",
                                                        std::numeric_limits<float>::max()};
inline constexpr Tunable<float> PLAYER_MAX_GOT_DAMAGE{"_GAME_PLAYER_MAX_GOT_DAMAGE",
                                                      std::numeric_limits<float>::max()};
inline constexpr Tunable<float> MAX_PERCENT_OF_HEALTH_HEALING{"_GAME_MAX_PERCENT_OF_HEALTH_HEALING", 0.3f};
inline constexpr Tunable<float> MAX_PERCENT_OF_HEALTH_HEALING_SURVIVALTOWER{
    "_GAME_MAX_PERCENT_OF_HEALTH_HEALING_SURVIVALTOWER", 0.05f};
inline constexpr Tunable<float> MAX_PERCENT_OF_HEALTH_LIFESTEAL{"_GAME_MAX_PERCENT_OF_HEALTH_LIFESTEAL", 0.1f};
inline constexpr Tunable<float> MAX_PERCENT_OF_HEALTH_LIFESTEAL_PvP{"_GAME_MAX_PERCENT_OF_HEALTH_LIFESTEAL_PvP", 0.05f};
inline constexpr Tunable<bool> PVP_DECREASE_HEALING_BY_DAMAGE_REDUCTION{
    "_GAME_PVP_DECREASE_HEALING_BY_DAMAGE_REDUCTION", true};

// The start of a fight: hits a computer fighter takes before it counters,
// the boosts popup's rules and the world boss's fight time in seconds.
inline constexpr Tunable<int32_t> COUNTER_JUMP_HITS_THRESHOLD{"_GAME_COUNTER_JUMP_HITS_THRESHOLD", 3};
inline constexpr Tunable<bool> DISABLE_BOOSTS_IN_3V3_PVP{"_GAME_DISABLE_BOOSTS_IN_3V3_PVP", true};
inline constexpr Tunable<bool> BOOSTS_IN_STORY_WITH_CONDITIONS{"_GAME_BOOSTS_IN_STORY_WITH_CONDITIONS", true};
inline constexpr Tunable<float> WORLD_BOSS_TIME{"_GAME_WORLD_BOSS_TIME", 120.0f};

// The world boss's attacks: the share of the hero's maximum HP each kind of
// hit takes, the pause between attacks in seconds, the chance bounds of
// its choices and the divisor of napalm fire on a near hero.
inline constexpr Tunable<float> WORLD_BOSS_DAMAGE_EARTHQUAKE{"_GAME_WORLD_BOSS_DAMAGE_EARTHQUAKE", 0.6f};
inline constexpr Tunable<float> WORLD_BOSS_DAMAGE_TAILSLAP{"_GAME_WORLD_BOSS_DAMAGE_TAILSLAP", 0.5f};
inline constexpr Tunable<float> WORLD_BOSS_DAMAGE_FIRE{"_GAME_WORLD_BOSS_DAMAGE_FIRE", 0.075f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_DELAY_MIN{"_GAME_WORLD_BOSS_ATTACK_DELAY_MIN", 3.0f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_DELAY_MAX{"_GAME_WORLD_BOSS_ATTACK_DELAY_MAX", 6.0f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_FLAME_BREATH_CHANCE{"_GAME_WORLD_BOSS_ATTACK_FLAME_BREATH_CHANCE",
                                                                      0.45f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_NAPALM_CHANCE{"_GAME_WORLD_BOSS_ATTACK_NAPALM_CHANCE", 0.8f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_EARTHQUAKE_CLOSE_RANGE_CHANCE{
    "_GAME_WORLD_BOSS_ATTACK_EARTHQUAKE_CLOSE_RANGE_CHANCE", 0.1f};
inline constexpr Tunable<float> WORLD_BOSS_ATTACK_NAPALM_CLOSE_RANGE_DAMAGE_REDUCTION{
    "_GAME_WORLD_BOSS_ATTACK_NAPALM_CLOSE_RANGE_DAMAGE_REDUCTION", 0.4f};

// The slow motion of a strong skill hit and of a death.
inline constexpr Tunable<bool> USE_SLOW_MOTION_EFFECT_ON_SKILL_HIT{"_GAME_USE_SLOW_MOTION_EFFECT_ON_SKILL_HIT", false};
inline constexpr Tunable<bool> USE_SLOW_MOTION_EFFECT_ON_DIE{"_GAME_USE_SLOW_MOTION_EFFECT_ON_DIE", false};

// The story's generated opponents: the levels above which the second class
// of each kind may stand in (Spearman for WeaponShield, Assassin for Archer,
// Reaper for Mage), the mythic chance above the hardcore level, and the
// enchantment chances.
inline constexpr Tunable<int32_t> SPEARMAN_IN_STORY_MODE_FROM_LEVEL{"_GAME_SPEARMAN_IN_STORY_MODE_FROM_LEVEL", 5};
inline constexpr Tunable<int32_t> ASSASSIN_IN_STORY_MODE_FROM_LEVEL{"_GAME_ASSASSIN_IN_STORY_MODE_FROM_LEVEL", 15};
inline constexpr Tunable<int32_t> REAPER_IN_STORY_MODE_FROM_LEVEL{"_GAME_REAPER_IN_STORY_MODE_FROM_LEVEL", 35};
inline constexpr Tunable<float> ENEMIES_MYTHIC_CHANCE{"_GAME_ENEMIES_MYTHIC_CHANCE", 0.5f};
inline constexpr Tunable<float> ENEMIES_ENCHANT_CHANCE{"_GAME_ENEMIES_ENCHANT_CHANCE", 0.75f};
inline constexpr Tunable<bool> ENABLED_ENEMY_POISON_ENCHANT{"_GAME_ENABLED_ENEMY_POISON_ENCHANT", false};
inline constexpr Tunable<float> ENEMY_POISON_ENCHANT_CHANCE{"_GAME_ENEMY_POISON_ENCHANT_CHANCE", 0.25f};

}  // namespace PMBindings::Tuning::Fights
