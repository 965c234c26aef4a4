#pragma once
// The amounts a rewards list shows: dictionaries in insertion order, which
// is the order shown.

#include <cstdint>
#include <utility>
#include <vector>

#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemStatEnums.h"

namespace Quenthal {

// Dictionaries in insertion order, which is the order shown.
using CurrencyAmounts = std::vector<std::pair<EnumCurrencyType, int64_t>>;
using ResourceAmounts = std::vector<std::pair<ItemResourceType, int64_t>>;

}  // namespace Quenthal
