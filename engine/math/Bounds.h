#pragma once
// An axis-aligned box by its centre and half size (extents), as a mesh keeps
// its bounds.


#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2.0f; }
  static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
