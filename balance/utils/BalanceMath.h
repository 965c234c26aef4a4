#pragma once
// The number rules every balance formula keeps: arithmetic in single floats,
// R rounds halves to the even integer (of the float widened to double, so a
// value like 2.5f is exactly a half), truncation goes toward zero, and every
// float-to-integer conversion saturates at the integer range with NaN as 0.
// Integer division already truncates toward zero in C++, so it needs nothing here.

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Quenthal {

struct BalanceMath {
  // Nearest integer, halves to even: R(2.5) = 2, R(3.5) = 4, R(-2.5) = -2.
  static float R(float x) { return static_cast<float>(std::nearbyint(static_cast<double>(x))); }

  // The nearest multiple of rounder, halves to the even multiple, truncated to
  // an int: value / rounder is rounded, brought back to float, times rounder.
  static int32_t MRound(float value, float rounder) {
    const float multiples = R(value / rounder);
    return SaturatingToInt(multiples * rounder);
  }

  // Toward zero: 2.9 gives 2, -2.9 gives -2; out of range saturates.
  static int32_t Trunc(float x) { return SaturatingToInt(static_cast<double>(x)); }
  static int64_t TruncToLong(double x) { return SaturatingToLong(x); }

  // The fraction is dropped toward zero; beyond the range the nearest end,
  // NaN gives 0.
  static int32_t SaturatingToInt(double v) { return Engine::Mathf::ToInt(v); }
  static int64_t SaturatingToLong(double v) { return Engine::Mathf::ToLong(v); }
};

}  // namespace Quenthal
