#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

// A half-line; the direction need not be normalised.
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Vector3 GetPoint(float distance) const {
    Vector3 d = direction.normalized();
    return {origin.x + d.x * distance, origin.y + d.y * distance, origin.z + d.z * distance};
  }
};

}  // namespace Engine
