#pragma once
// The remote values the shop logic reads: the spender level, the gold and
// skip-token packs, the daily gold-pack limit and the subscription's extra
// day.

#include "config/tuning/Tunable.h"

namespace Quenthal::ShopTuning {

using PMBindings::Tuning::Tunable;

// The spender level follows the best special offer bought.
inline constexpr Tunable<bool> SPENDER_LEVEL_BASED_ON_BEST_PURCHASE{"_GAME_SHOP_SPENDER_LEVEL_BASED_ON_BEST_PURCHASE",
                                                                   true};
inline constexpr Tunable<bool> SPENDER_USE_RANDOM_MODIFIER{"_GAME_SHOP_SPENDER_USE_RANDOM_MODIFIER", true};

inline constexpr Tunable<float> GOLD_PACK_MODIFIER_PER_STEP{"_GAME_GOLD_PACK_MODIFIER_PER_STEP", 0.2f};
inline constexpr Tunable<int32_t> GOLD_PACK_MODIFIER_STEP{"_GAME_GOLD_PACK_MODIFIER_STEP", 500};
inline constexpr Tunable<float> GOLD_PACK_COST_MODIFIER{"_GAME_GOLD_PACK_COST_MODIFIER", 1.0f};
inline constexpr Tunable<float> GOLD_PACK_CONTENT_MODIFIER{"_GAME_GOLD_PACK_CONTENT_MODIFIER", 1.5f};
inline constexpr Tunable<int32_t> GOLDPACK_PURCHASE_LIMIT_PER_DAY{"_GAME_SHOP_GOLDPACK_PURCHASE_LIMIT_PER_DAY", 5};

inline constexpr Tunable<int32_t> SKIP_TOKENS_PACK_QUANTITY[3]{{"_GAME_SKIP_TOKENS_PACK_QUANTITY_1", 10},
                                                               {"_GAME_SKIP_TOKENS_PACK_QUANTITY_2", 100},
                                                               {"_GAME_SKIP_TOKENS_PACK_QUANTITY_3", 1000}};
inline constexpr Tunable<int32_t> SKIP_TOKENS_PACK_COST[3]{{"_GAME_SKIP_TOKENS_PACK_COST_1", 500},
                                                           {"_GAME_SKIP_TOKENS_PACK_COST_2", 5000},
                                                           {"_GAME_SKIP_TOKENS_PACK_COST_3", 50000}};

// A lapsed subscription still gets the next day's rewards.
inline constexpr Tunable<bool> ADDITIONAL_SUB_DAY{"_GAME_ADDITIONAL_SUB_DAY", true};

// The direct deals' paid refreshes of a day, and the share of the
// resources' amount a deal of the basic resources (types 12 to 14) gives.
inline constexpr Tunable<int32_t> RESET_DIRECT_DEAL_LIMIT{"_GAME_RESET_DIRECT_DEAL_LIMIT", 2};
inline constexpr Tunable<float> DIRECTDEAL_BASIC_RESOURCES_MODIFIER{"_GAME_DIRECTDEAL_BASIC_RESOURCES_MODIFIER", 0.5f};

}  // namespace Quenthal::ShopTuning
