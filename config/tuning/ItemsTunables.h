#pragma once
// The remote tuning values of item statistics, item parts, the mythic forge,
// and potions and crafting resources. The item parts of chests also read the
// chest group's hardcore step and divider (ChestsTunables.h).

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Items {

// The item level from which a statistic stops following its table, by rarity.
inline constexpr Tunable<int32_t> CLAMP_STATS_COMMON{"_GAME_CLAMP_STATS_COMMON", 30};
inline constexpr Tunable<int32_t> CLAMP_STATS_RARE{"_GAME_CLAMP_STATS_RARE", 35};
inline constexpr Tunable<int32_t> CLAMP_STATS_EPIC{"_GAME_CLAMP_STATS_EPIC", 40};
inline constexpr Tunable<int32_t> CLAMP_STATS_LEGENDARY{"_GAME_CLAMP_STATS_LEGENDARY", 50};
inline constexpr Tunable<int32_t> CLAMP_STATS_MYTHIC{"_GAME_CLAMP_STATS_MYTHIC", 50};

// Enemy statistics past the table grow faster above this level.
inline constexpr Tunable<int32_t> ENEMIES_POWER_MODIFICATION_LEVEL_THRESHOLD{
    "_GAME_ENEMIES_POWER_MODIFICATION_LEVEL_THRESHOLD", 500};
inline constexpr Tunable<float> ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD{
    "_GAME_ENEMIES_POWER_MODIFIER_AFTER_THRESHOLD", 0.00075f};

// The mythic forge's price, the legendary level it needs, and the resources
// of each kind.
inline constexpr Tunable<int32_t> MYTHIC_CREATION_COST{"_GAME_MYTHIC_CREATION_COST", 5000};
inline constexpr Tunable<int32_t> MYTHIC_CREATION_LEGENDARY_LEVEL_REQUIRED{
    "_GAME_MYTHIC_CREATION_LEGENDARY_LEVEL_REQUIRED", 50};
inline constexpr Tunable<int32_t> MYTHIC_CREATION_RESOURCES{"_GAME_MYTHIC_CREATION_RESOURCES", 50};
inline constexpr Tunable<int32_t> MYTHIC_CREATION_BOSS_RESOURCES{"_GAME_MYTHIC_CREATION_BOSS_RESOURCES", 50};
inline constexpr Tunable<int32_t> MYTHIC_CREATION_WORLD_BOSS_RESOURCES{
    "_GAME_MYTHIC_CREATION_WORLD_BOSS_RESOURCES", 50};

// Item parts in percent with only two heroes, or one, unlocked.
inline constexpr Tunable<int32_t> ITEMS_REDUCTION_TWO_CHARACTERS{"_GAME_ITEMS_REDUCTION_TWO_CHARACTERS", -20};
inline constexpr Tunable<int32_t> ITEMS_REDUCTION_ONE_CHARACTER{"_GAME_ITEMS_REDUCTION_ONE_CHARACTER", -40};

// Potions and crafting resources. The brewed count and the bonus (in
// thousandths) of each of the ten passive levels; the drop chances of arena
// and raid-boss fights as base, step per 60 levels and cap, in thousandths;
// the arena's daily pairs (drops today, percent of the chance kept); the
// factor beyond the hardcore level; the world boss's chance; the chance that
// a direct deal offers a dragon wing.
inline constexpr TextTunable CONSUMABLE_ITEMS_NEEDED_PER_LEVEL{"_GAME_CONSUMABLE_ITEMS_NEEDED_PER_LEVEL",
                                                               "2,5,10,15,25,35,50,65,80,100"};
inline constexpr TextTunable CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL{
    "_GAME_CONSUMABLE_ITEMS_BONUS_PER_LEVEL_IN_PROMIL", "10,20,30,40,50,60,70,80,90,100"};
inline constexpr TextTunable RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS{
    "_GAME_RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS", "50,5,100"};
inline constexpr TextTunable RESOURCE_PROBABILITY_MODIFIERS_ARENA{"_GAME_RESOURCE_PROBABILITY_MODIFIERS_ARENA",
                                                                  "4,80,8,60,12,40,16,20,20,10"};
inline constexpr Tunable<float> RESOURCES_DROP_HARDCORE_MODIFIER{"_GAME_RESOURCES_DROP_HARDCORE_MODIFIER", 2.0f};
inline constexpr Tunable<float> RESOURCE_PROBABILITY_WORLD_BOSS{"_GAME_RESOURCE_PROBABILITY_WORLD_BOSS", 0.01f};
inline constexpr TextTunable RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS{
    "_GAME_RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS", "100,5,100"};
inline constexpr Tunable<float> DIRECTDEAL_CHANCE_FOR_WING{"_GAME_DIRECTDEAL_CHANCE_FOR_WING", 0.65f};

}  // namespace PMBindings::Tuning::Items
