#pragma once
// How bright a read-back window pixel is, for window tests that compare a
// spot before and after something is drawn over it: the sum of its red,
// green and blue bytes (0 to 765), alpha left out.

#include <cstdint>

namespace Quenthal::Testing {

inline int Brightness(uint32_t rgba) {
  return static_cast<int>((rgba >> 24) & 0xFF) + static_cast<int>((rgba >> 16) & 0xFF) +
         static_cast<int>((rgba >> 8) & 0xFF);
}

}  // namespace Quenthal::Testing
