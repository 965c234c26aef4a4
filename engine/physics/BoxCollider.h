#pragma once
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A rectangle of `Size` centred at `Center`, both in the object's local space.
class BoxCollider final : public Collider {
 public:
  BoxCollider() { isBox_ = true; }
  BoxCollider(Vector2 center, Vector2 size, bool isTrigger = false) : center_(center), size_(size) {
    isBox_ = true;
    SetIsTrigger(isTrigger);
  }

  Vector2 Center() const { return center_; }
  void SetCenter(Vector2 center) { center_ = center; }
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  Rect Bounds() const override;
  // The same, for callers that know the collider is a box: the physics step
  // reads every collider's each step, and this one is inlined there.
  Rect BoxBounds() const {
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // The centre and the two half axes in world space; the extents of the
    // rotated box follow from them. The matrix is read once; each point is
    // mapped as TransformPoint maps it.
    const Transform::Affine& m = GetTransform()->WorldMatrix();
    const auto mapX = [&m](float x, float y) { return m.a * x + m.b * y + m.tx; };
    const auto mapY = [&m](float x, float y) { return m.c * x + m.d * y + m.ty; };
    const float cx = mapX(center_.x, center_.y), cy = mapY(center_.x, center_.y);
    const float axx = mapX(center_.x + hx, center_.y), axy = mapY(center_.x + hx, center_.y);
    const float ayx = mapX(center_.x, center_.y + hy), ayy = mapY(center_.x, center_.y + hy);
    const float ex = std::fabs(axx - cx) + std::fabs(ayx - cx);
    const float ey = std::fabs(axy - cy) + std::fabs(ayy - cy);
    return {cx - ex, cy - ey, 2 * ex, 2 * ey};
  }

 private:
  Vector2 center_;
  Vector2 size_ = Vector2::one();
};

}  // namespace Engine
