#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A rectangle of `Size` centred at `Center`, both in the object's local space.
class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(Vector2 center, Vector2 size, bool isTrigger = false) : center_(center), size_(size) {
    SetIsTrigger(isTrigger);
  }

  Vector2 Center() const { return center_; }
  void SetCenter(Vector2 center) { center_ = center; }
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  Rect Bounds() const override;

 private:
  Vector2 center_;
  Vector2 size_ = Vector2::one();
};

}  // namespace Engine
