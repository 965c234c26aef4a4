#pragma once
// The remote tuning values of bosses: the late-game story bosses and the
// clan raid bosses.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Bosses {

// Factors of a story boss past the enemy table.
inline constexpr Tunable<float> BOSS_HP_MULTIPLIER_LATE_GAME{"_GAME_BOSS_HP_MULTIPLIER_LATE_GAME", 8.0f};
inline constexpr Tunable<float> BOSS_DMG_MULTIPLIER_LATE_GAME{"_GAME_BOSS_DMG_MULTIPLIER_LATE_GAME", 0.95f};

// The world boss fight's gold: this many quick fights' worth.
inline constexpr Tunable<float> GOLD_MODIFIER_WORLDBOSS{"_GAME_GOLD_MODIFIER_WORLDBOSS", 5.0f};

// The clan boss system in use (0 is the first).
inline constexpr Tunable<int32_t> BOSS_VERSION{"_GAME_BOSS_VERSION", 1};
// Raid bosses past their table grow by these shares per level above 10.
inline constexpr Tunable<float> BOSS_RAID_DMG_MULTIPLIER_LATE_GAME{"_GAME_BOSS_RAID_DMG_MULTIPLIER_LATE_GAME", 0.04f};
inline constexpr Tunable<float> BOSS_RAID_HP_MULTIPLIER_LATE_GAME{"_GAME_BOSS_RAID_HP_MULTIPLIER_LATE_GAME", 0.05f};
inline constexpr Tunable<float> BOSS_RAID_SPIDER_QUEEN_DAMAGE_REDUCTION{
    "_GAME_BOSS_RAID_SPIDER_QUEEN_DAMAGE_REDUCTION", 0.75f};
// The raid bosses' health factor of the first boss system and of the later ones.
inline constexpr Tunable<float> BOSS_RAID_HP_MULTIPLIER_GLOBAL_V0{"_GAME_BOSS_RAID_HP_MULTIPLIER_GLOBAL_V0", 1.0f};
inline constexpr Tunable<float> BOSS_RAID_HP_MULTIPLIER_GLOBAL_V1{"_GAME_BOSS_RAID_HP_MULTIPLIER_GLOBAL_V1", 1.5f};
inline constexpr Tunable<int32_t> BOSS_RAID_MAX_DIAMONDS_REWARD_CAP{"_GAME_BOSS_RAID_MAX_DIAMONDS_REWARD_CAP", 400};

// A raid boss's rage: every 2.5 s of the fight its damage factor grows by
// the step of the tier the fight's time is in (up to tier 1's time, up to
// tier 2's, later).
inline constexpr Tunable<float> BOSS_RAGE_TIER_1_TIME{"_GAME_BOSS_RAGE_TIER_1_TIME", 20.0f};
inline constexpr Tunable<float> BOSS_RAGE_TIER_1_DAMAGE{"_GAME_BOSS_RAGE_TIER_1_DAMAGE", 0.25f};
inline constexpr Tunable<float> BOSS_RAGE_TIER_2_TIME{"_GAME_BOSS_RAGE_TIER_2_TIME", 40.0f};
inline constexpr Tunable<float> BOSS_RAGE_TIER_2_DAMAGE{"_GAME_BOSS_RAGE_TIER_2_DAMAGE", 0.5f};
inline constexpr Tunable<float> BOSS_RAGE_TIER_3_DAMAGE{"_GAME_BOSS_RAGE_TIER_3_DAMAGE", 1.0f};

}  // namespace PMBindings::Tuning::Bosses
