#pragma once
// A random source for chest rolls that must come out the same every time: no
// luck in any rarity roll (0 to 100 gives 99), every other whole number and
// every float its lowest value.

#include <cstdint>

#include "engine/random/RandomSource.h"

namespace Quenthal::Testing {

class LowestDraws : public ::Engine::RandomSource {
 public:
  int32_t Range(int32_t min, int32_t max) override { return min == 0 && max == 100 ? 99 : min; }
  float Range(float min, float) override { return min; }
  float Value() override { return 0; }
  void InitState(int32_t) override {}
  ::Engine::Vector2 InsideUnitCircle() override { return {}; }
};

}  // namespace Quenthal::Testing
