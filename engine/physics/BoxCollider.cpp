#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

Rect BoxCollider::Bounds() const {
  const Transform* t = GetTransform();
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  // The centre and the two half axes in world space; the extents of the
  // rotated box follow from them.
  const Vector3 c = t->TransformPoint({center_.x, center_.y, 0});
  const Vector3 ax = t->TransformPoint({center_.x + hx, center_.y, 0});
  const Vector3 ay = t->TransformPoint({center_.x, center_.y + hy, 0});
  const float ex = std::fabs(ax.x - c.x) + std::fabs(ay.x - c.x);
  const float ey = std::fabs(ax.y - c.y) + std::fabs(ay.y - c.y);
  return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

}  // namespace Engine
