#pragma once
// The server calendar's day and week indices live in the device preference
// store, so a change is announced once, also across restarts. One rule for
// all of them: a value unlike the stored one is stored and the store saved
// at once.

#include <cstdint>
#include <string>

namespace OPLUX {

// Whether the value differed from the stored one (the default when none)
// and was stored.
bool StoreChangedIndex(const std::string& key, int32_t value, int32_t defaultValue = 0);

}  // namespace OPLUX
