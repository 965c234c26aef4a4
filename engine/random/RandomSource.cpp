#include "engine/random/RandomSource.h"

#include <algorithm>

namespace Engine {

float RandomSource::MapUnit(float t, float min, float max) {
  if (!(t > 0.0f)) return min;  // also NaN
  if (t >= 1.0f) return max;
  float value = min + (max - min) * t;
  // The product can round one step past an end; keep the result inside.
  float lo = std::min(min, max), hi = std::max(min, max);
  return std::clamp(value, lo, hi);
}

}  // namespace Engine
