#pragma once
// Setting a long text that mostly stays the same, such as a save's JSON
// where a grant changes a few records: equal texts are left alone, and a
// changed one of the same length is written over only from its first block
// that differs. One pass compares and copies, where a comparison and then a
// whole copy took two.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace Engine {

// Makes `held` equal to `value`; false when it was already.
inline bool AssignChangedText(std::string& held, std::string_view value) {
  if (held.size() != value.size()) {
    held.assign(value);
    return true;
  }
  // Blocks long enough that a comparison costs little more than reading.
  constexpr size_t kBlock = 1024;
  const size_t size = value.size();
  size_t at = 0;
  while (at < size) {
    const size_t length = std::min(kBlock, size - at);
    if (std::memcmp(held.data() + at, value.data() + at, length) != 0) break;
    at += length;
  }
  if (at == size) return false;
  std::memcpy(held.data() + at, value.data() + at, size - at);
  return true;
}

}  // namespace Engine
