#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

Rect BoxCollider::Bounds() const {
  const Transform* t = GetTransform();
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  // The centre and the two half axes in world space; the extents of the
  // rotated box follow from them.
  // The matrix is read once; each point is mapped as TransformPoint maps it.
  const Transform::Affine& m = t->WorldMatrix();
  const auto mapX = [&m](float x, float y) { return m.a * x + m.b * y + m.tx; };
  const auto mapY = [&m](float x, float y) { return m.c * x + m.d * y + m.ty; };
  const float cx = mapX(center_.x, center_.y), cy = mapY(center_.x, center_.y);
  const float axx = mapX(center_.x + hx, center_.y), axy = mapY(center_.x + hx, center_.y);
  const float ayx = mapX(center_.x, center_.y + hy), ayy = mapY(center_.x, center_.y + hy);
  const float ex = std::fabs(axx - cx) + std::fabs(ayx - cx);
  const float ey = std::fabs(axy - cy) + std::fabs(ayy - cy);
  return {cx - ex, cy - ey, 2 * ex, 2 * ey};
}

}  // namespace Engine
