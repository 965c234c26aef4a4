#pragma once
// Short forms of the reader's variant reads for the tuning sources, where
// hundreds of one-line values each name a key and its default, and the list
// reads they share.
//
// A remote list is all or nothing: a list with a piece that is no whole
// number gives the built-in list, with a warning naming the key, so a typo
// on the server never leaves a feature with half a list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PM_RemoteParameters.h"

namespace PMBindings::Tuning {

inline int32_t Int(const std::string& key, int32_t defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, defaultValue);
}
inline float Float(const std::string& key, float defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(key, defaultValue);
}
inline bool Bool(const std::string& key, bool defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(key, defaultValue);
}

// The reader's integer rule: blanks around, one leading sign, digits.
std::optional<int32_t> WholeNumber(std::string_view text);

// The string read of the key as whole numbers split at ",".
std::vector<int32_t> CommaIntList(const std::string& key, const char* defaultList);
// The same for lists split at ";".
std::vector<int32_t> SemicolonIntList(const std::string& key, const char* defaultList);

// The entry at the index; an index past either end takes the nearest entry.
// The list is never empty: both list reads fall back to a built-in list.
int32_t EntryAt(const std::vector<int32_t>& list, int64_t index);

}  // namespace PMBindings::Tuning
