#pragma once
// A colour with alpha in 8-bit components, as meshes store vertex colours.
// From a float colour each component is clamped to 0..1 and rounded.

#include <cstdint>

#include "engine/math/BuiltinMath.h"
#include "engine/math/Color.h"

namespace Engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

  static Color32 FromColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  constexpr bool operator==(const Color32&) const = default;

 private:
  static uint8_t Byte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return static_cast<uint8_t>(BuiltinMath::LRound(v * 255.0f));
  }
};

}  // namespace Engine
