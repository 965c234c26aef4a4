#pragma once
// The remote tuning values of the fighters' status and enchantment effects.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Effects {

// Seconds between two ticks of HP regeneration.
inline constexpr Tunable<float> HP_REGEN_INTERVAL{"_GAME_HPRegenInterval", 10.0f};
// The fire field's reach and size factor.
inline constexpr Tunable<float> FIRE_EFFECT_DISTANCE{"_GAME_FIRE_EFFECT_DISTANCE", 1.0f};
// The least time between two ice shots.
inline constexpr Tunable<float> ICE_BULLET_INTERVAL_TIME{"_GAME_ICE_BULLET_INTERVAL_TIME", 0.2f};

// A mythic Paladin's lightning strikes twice.
inline constexpr Tunable<bool> DOUBLE_LIGHTNING{"_GAME_DOUBLE_LIGHTNING", true};

}  // namespace PMBindings::Tuning::Effects
