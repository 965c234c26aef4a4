#pragma once
// The list reads that the tuning sources share, over text descriptors.
//
// A remote list is all or nothing: a list with a piece that is no whole
// number gives the built-in list, with a warning naming the key, so a typo
// on the server never leaves a feature with half a list.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning {

// The reader's integer rule: blanks around, one leading sign, digits.
std::optional<int32_t> WholeNumber(std::string_view text);

// The text value as whole numbers split at ",".
std::vector<int32_t> CommaIntList(const TextTunable& list);
// The same for lists split at ";".
std::vector<int32_t> SemicolonIntList(const TextTunable& list);

// The entry at the index; an index past either end takes the nearest entry.
// The list is never empty: both list reads fall back to a built-in list.
int32_t EntryAt(const std::vector<int32_t>& list, int64_t index);

}  // namespace PMBindings::Tuning
