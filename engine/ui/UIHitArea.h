#pragma once
// The touch area of a UI object: a box in the object's local space (centre
// and size; the size's z is not used). The UI manager hit-tests these areas;
// the front-most area under a pointer takes the press, whether or not its
// object has a button, so an area without one blocks what lies behind it
// (a popup's dimmed overlay). Any widget can carry one.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

class UIHitArea final : public Behaviour {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  // Covers a rectangle of the object's local space (a sprite's bounds or
  // collider box); z stays.
  void FitTo(const Rect& local) {
    center_ = {local.center().x, local.center().y, center_.z};
    size_ = {local.width, local.height, size_.z};
  }

  // The box's four corners in world space (x, y), counter-clockwise from the
  // lower left.
  std::array<Vector2, 4> WorldCorners() const;
  // Whether the world point (x, y) lies inside the box, edges included. A
  // box flattened to nothing contains no point.
  bool ContainsWorldPoint(Vector2 point) const;
  // World z of the box's centre; smaller is nearer.
  float WorldDepth() const;
  // Axis-aligned world rectangle around the box.
  Rect WorldBounds() const;

  // Every enabled area, in the order they were enabled.
  static std::vector<UIHitArea*> AllAreas();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 0};
};

}  // namespace Engine
