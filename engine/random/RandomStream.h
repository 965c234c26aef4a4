#pragma once
// A seeded pseudo-random stream with the engine's draw semantics.
//
// Generator: Marsaglia's xorshift128 (shifts 11, 8, 19), whose four 32-bit
// words are filled from the seed by SplitMix64. Draws use only integer
// arithmetic and exact float conversions, so a seed gives the same sequence
// on every machine and library version (no standard distributions).

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/random/RandomSource.h"

namespace Engine {

class RandomStream : public RandomSource {
 public:
  explicit RandomStream(int32_t seed = 0) { InitState(seed); }

  void InitState(int32_t seed) override;
  int32_t Range(int32_t min, int32_t max) override;
  float Range(float min, float max) override;
  float Value() override;
  Vector2 InsideUnitCircle() override;

  // The raw generator output.
  uint32_t NextUInt();
  // A uniform whole number in [0, bound); 0 when bound is 0. Unbiased.
  uint32_t NextBelow(uint32_t bound);

 private:
  std::array<uint32_t, 4> state_{};
};

}  // namespace Engine
