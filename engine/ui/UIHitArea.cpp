/*
 * Keeps a shared list of the enabled hit areas and answers geometric questions about each one.
 * Enabling appends to the list and disabling removes, so its order is the order of enabling, which
 * hit-testing uses to settle ties. The point test and the bounds both start from the box's four
 * transformed corners, so they follow the object's current transform with nothing cached.
 */
#include "engine/ui/UIHitArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Engine {
namespace {
std::vector<Handle<UIHitArea>>& Registry() {
  static std::vector<Handle<UIHitArea>> areas;
  return areas;
}

// Positive when b lies to the left of the line from o to a, negative to the right, zero on it.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<UIHitArea*> UIHitArea::AllAreas() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [](const Handle<UIHitArea>& h) { return !h; }), r.end());
  std::vector<UIHitArea*> out;
  out.reserve(r.size());
  for (auto& h : r)
    if (h->IsActiveAndEnabled()) out.push_back(h.Get());
  return out;
}

void UIHitArea::OnEnable() { Registry().push_back(this); }

void UIHitArea::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [this](const Handle<UIHitArea>& h) { return !h || h.Get() == this; }),
          r.end());
}

std::array<Vector2, 4> UIHitArea::WorldCorners() const {
  const Transform* t = GetTransform();
  const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  auto corner = [&](float dx, float dy) {
    const Vector3 w = t->TransformPoint({center_.x + dx, center_.y + dy, center_.z});
    return Vector2{w.x, w.y};
  };
  return {corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)};
}

bool UIHitArea::ContainsWorldPoint(Vector2 point) const {
  const auto c = WorldCorners();
  // The transformed box is a parallelogram; a mirrored transform winds it
  // the other way, so compare every edge's side with the winding's sign.
  const float winding = Cross(c[0], c[1], c[2]);
  // A box of zero size would give zero for every edge below and so accept any point.
  if (winding == 0.0f) return false;
  for (size_t i = 0; i < 4; ++i) {
    const float side = Cross(c[i], c[(i + 1) % 4], point);
    // A side of exactly zero passes, which makes the edges count as inside. For a unit box around
    // the origin the winding is 1, and the point (0.6, 0) gives -0.1 against the right edge, so it
    // is outside.
    if (winding > 0 ? side < 0 : side > 0) return false;
  }
  return true;
}

float UIHitArea::WorldDepth() const { return GetTransform()->TransformPoint(center_).z; }

Rect UIHitArea::WorldBounds() const {
  return Rect::Enclosing(WorldCorners());
}

}  // namespace Engine
