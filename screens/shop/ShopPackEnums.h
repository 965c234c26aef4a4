#pragma once
// The kinds of gold pack, skip-token pack and subscription the shop sells.
// Saves and the data set keep them as ints.

#include <cstdint>

namespace Quenthal {

enum class EnumGoldPackTypes : int32_t { small = 0, medium = 1, large = 2 };
enum class EnumSkipTokensPackTypes : int32_t { small = 0, medium = 1, large = 2 };
enum class EnumSubscriptionTypes : int32_t { basic = 0 };

}  // namespace Quenthal
