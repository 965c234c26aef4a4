#pragma once
// The remote tuning values of item enchantments: the level limits and the
// price lists, indexed by the item's current enchantment level.

#include <cstdint>

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Enchantments {

inline constexpr Tunable<int32_t> ENCHANTMENT_MAX_LEVEL_WEAPON{"_GAME_ENCHANTMENT_MAX_LEVEL_WEAPON", 20};
inline constexpr Tunable<int32_t> ENCHANTMENT_MAX_LEVEL{"_GAME_ENCHANTMENT_MAX_LEVEL", 10};
inline constexpr TextTunable ENCHANT_COSTS_IN_GOLD{
    "_GAME_ENCHANT_COSTS_IN_GOLD",
    "20000,50000,100000,150000,200000,250000,300000,350000,400000,450000,500000,600000,700000,800000,900000,"
    "1000000,1200000,1400000,1600000,1800000,2000000,2200000,2400000"};
inline constexpr TextTunable ENCHANT_COSTS_IN_TOMS{
    "_GAME_ENCHANT_COSTS_IN_TOMS",
    "1,5,15,25,50,100,200,400,700,1000,1400,2000,2500,3000,3500,4000,4500,5000,5500,6000,6500,7000"};
inline constexpr TextTunable DISENCHANT_COSTS_IN_DIAMONDS{
    "_GAME_DISENCHANT_COSTS_IN_DIAMONDS",
    "100,200,400,700,1000,1400,1900,2400,3000,4000,5000,6000,6500,7000,7500,8000,8500,9000,9500,10000,10500,"
    "11000,11500"};

}  // namespace PMBindings::Tuning::Enchantments
