#pragma once
// What a random draw needs from its source. The default stream, separate
// seeded streams and the scripted test fake all answer these, so game code
// can take any of them and tests can put a fake behind the default facade.

#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual void InitState(int32_t seed) = 0;
  // A whole number from min (included) to max (excluded); min when they are
  // equal. With max below min the draw runs the other way: (max, min].
  virtual int32_t Range(int32_t min, int32_t max) = 0;
  // A real between min and max, both ends included.
  virtual float Range(float min, float max) = 0;
  // A real in [0, 1], both ends included.
  virtual float Value() = 0;
  // A point inside (or on) the circle of radius 1 about the origin.
  virtual Vector2 InsideUnitCircle() = 0;

  // Maps a unit value t in [0, 1] onto [min, max]: t = 0 gives min and t = 1
  // gives max exactly, whatever rounding the span has.
  static float MapUnit(float t, float min, float max);
};

}  // namespace Engine
