#include "engine/random/RandomStream.h"

namespace Engine {

void RandomStream::InitState(int32_t seed) {
  uint64_t x = static_cast<uint32_t>(seed);
  for (size_t i = 0; i < state_.size(); i += 2) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    state_[i] = static_cast<uint32_t>(z);
    state_[i + 1] = static_cast<uint32_t>(z >> 32);
  }
  // xorshift never leaves the all-zero state; SplitMix64 practically never
  // gives it, but a stuck stream would be silent, so guard anyway.
  if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) state_[0] = 1;
}

uint32_t RandomStream::NextUInt() {
  uint32_t t = state_[0] ^ (state_[0] << 11);
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
  return state_[3];
}

uint32_t RandomStream::NextBelow(uint32_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-reject: unbiased, usually one draw.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * bound;
  auto low = static_cast<uint32_t>(m);
  if (low < bound) {
    uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int32_t RandomStream::Range(int32_t min, int32_t max) {
  int64_t span = static_cast<int64_t>(max) - min;
  if (span == 0) return min;
  if (span > 0) return static_cast<int32_t>(min + static_cast<int64_t>(NextBelow(static_cast<uint32_t>(span))));
  return static_cast<int32_t>(min - static_cast<int64_t>(NextBelow(static_cast<uint32_t>(-span))));
}

float RandomStream::Value() {
  // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomStream::Range(float min, float max) { return MapUnit(Value(), min, max); }

Vector2 RandomStream::InsideUnitCircle() {
  // Rejection from the square keeps to exact arithmetic (no sin or cos, whose
  // last bits differ between maths libraries).
  for (;;) {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace Engine
