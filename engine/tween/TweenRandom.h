#pragma once
// The tween system's own random numbers (shake directions): a small
// seedable generator, so a shake is the same on every run and platform.

#include <cstdint>

namespace Engine {

class TweenRandom {
 public:
  explicit TweenRandom(uint64_t seed = 0x5EEDu) { Seed(seed); }
  void Seed(uint64_t seed) { state_ = seed; }

  uint64_t Next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  // In [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

 private:
  uint64_t state_ = 0;
};

}  // namespace Engine
