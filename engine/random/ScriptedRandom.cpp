/*
 * Answers each draw from the front of the queue for its kind, or from the seeded fallback when
 * that queue is empty. Both float draws share one queue, so the order of calls decides which of
 * them gets which value.
 */
#include "engine/random/ScriptedRandom.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

void ScriptedRandom::InitState(int32_t seed) {
  seeds_.push_back(seed);
  fallback_.InitState(seed);
}

int32_t ScriptedRandom::Range(int32_t min, int32_t max) {
  if (ints_.empty()) return fallback_.Range(min, max);
  int32_t result = ints_.front();
  ints_.pop_front();
  // The scripted entry is used up even though only one answer is possible.
  if (min == max) {
    if (result != min) Debug::LogError("ScriptedRandom: scripted " + std::to_string(result) + " for Range(" +
                                       std::to_string(min) + ", " + std::to_string(max) + ")");
    return min;
  }
  // Valid results: [min, max) upwards, (max, min] downwards.
  int32_t lo = min < max ? min : max + 1;
  // Range(3, 6) allows 3 to 5, so a scripted 9 becomes 5; Range(6, 3) allows 4 to 6.
  int32_t hi = min < max ? max - 1 : min;
  if (result < lo || result > hi) {
    Debug::LogError("ScriptedRandom: scripted " + std::to_string(result) + " is outside Range(" +
                    std::to_string(min) + ", " + std::to_string(max) + ")");
    result = std::clamp(result, lo, hi);
  }
  return result;
}

float ScriptedRandom::Value() {
  if (values_.empty()) return fallback_.Value();
  float unit = values_.front();
  values_.pop_front();
  return std::clamp(unit, 0.0f, 1.0f);
}

float ScriptedRandom::Range(float min, float max) {
  if (values_.empty()) return fallback_.Range(min, max);
  // Value() pops and clamps the entry: a scripted 0.5 for Range(2, 4) gives 3.
  return MapUnit(Value(), min, max);
}

Vector2 ScriptedRandom::InsideUnitCircle() {
  if (points_.empty()) return fallback_.InsideUnitCircle();
  Vector2 point = points_.front();
  points_.pop_front();
  return point;
}

}  // namespace Engine
