#pragma once
// A random source for tests that hands out the values it is given, in order.
// Unit values feed Value() and the float range (mapped onto [min, max], so 0
// gives min and 1 gives max); whole numbers are the results of the integer
// range; points are the results of InsideUnitCircle. A draw with nothing
// scripted comes from a seeded stream, so unscripted draws stay repeatable.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/random/RandomStream.h"

namespace Engine {

class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(int32_t fallbackSeed = 0) : fallback_(fallbackSeed) {}

  void PushValue(float unit) { values_.push_back(unit); }
  void PushValues(std::initializer_list<float> units) { values_.insert(values_.end(), units); }
  void PushInt(int32_t result) { ints_.push_back(result); }
  void PushInts(std::initializer_list<int32_t> results) { ints_.insert(ints_.end(), results); }
  void PushPoint(Vector2 point) { points_.push_back(point); }

  size_t PendingValues() const { return values_.size(); }
  size_t PendingInts() const { return ints_.size(); }
  size_t PendingPoints() const { return points_.size(); }
  // Every seed passed to InitState, in order.
  const std::vector<int32_t>& Seeds() const { return seeds_; }

  // Also reseeds the fallback stream; scripted values stay queued.
  void InitState(int32_t seed) override;
  // A scripted result outside the range is a fault in the test: it is logged
  // as an error and clamped into the range, so the contract still holds.
  int32_t Range(int32_t min, int32_t max) override;
  float Range(float min, float max) override;
  float Value() override;
  Vector2 InsideUnitCircle() override;

 private:
  RandomStream fallback_;
  std::deque<float> values_;
  std::deque<int32_t> ints_;
  std::deque<Vector2> points_;
  std::vector<int32_t> seeds_;
};

}  // namespace Engine
