#pragma once
// Where on a rectangle a UI element is pinned: a row (Lower, Middle, Upper)
// and a column (Left, Center, Right).

#include <cstdint>

namespace Quenthal {

enum class EnumAnchor : int32_t {
  LowerLeft = 0,
  LowerCenter = 1,
  LowerRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  UpperLeft = 6,
  UpperCenter = 7,
  UpperRight = 8,
};

// -1, 0 or 1 for the Left, Center and Right columns; likewise for Lower,
// Middle and Upper rows. Values outside the enumeration give 0 and 0 with
// `known` false.
struct AnchorSides {
  int column = 0;
  int row = 0;
  bool known = false;
};

constexpr AnchorSides SidesOf(EnumAnchor anchor) {
  const int value = static_cast<int>(anchor);
  if (value < 0 || value > 8) return {};
  return {value % 3 - 1, value / 3 - 1, true};
}

}  // namespace Quenthal
