#pragma once
// The remote tuning values of item statistics, item parts and the mythic
// forge. The item parts of chests also read the chest group's hardcore step
// and divider (ChestsTunables.h).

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

}  // namespace PMBindings::Tuning::Items
