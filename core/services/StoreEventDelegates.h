#pragma once
// The handler types of the store service's events.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace Orvandel::Store {

using StoreItemEventDelegate = ::Engine::Delegate<void(const std::string& itemID)>;
using StoreItemCurrencyEventDelegate = ::Engine::Delegate<void(const std::string& itemID, const std::string& currencyID)>;
using StoreCurrencyEventDelegate = ::Engine::Delegate<void(const std::string& currencyID, int64_t count)>;
using StoreCurrencyChangedFromEventDelegate =
    ::Engine::Delegate<void(const std::string& currencyID, int64_t count, int64_t previousCount)>;

}  // namespace Orvandel::Store
