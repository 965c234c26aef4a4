/*
 * Draws the part of a sprite that a radial fill leaves visible. The setters store the amount and
 * direction and call Changed only when the value differs; Build turns them and the current bounds
 * into a polygon. BuildMesh reads the polygon Build last stored, so Build has to run first.
 */
#include "engine/ui/RadialFillSprite.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace Engine {

void RadialFillSprite::SetFillAmount(float amount) {
  const float clamped = Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  Changed();
}

void RadialFillSprite::SetDirection(RadialFillDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  Changed();
}

void RadialFillSprite::BuildMesh(Mesh& mesh) const {
  const SpriteDefinition* d = CurrentSprite();
  const Rect r = LocalBounds();
  // A fill of 0 has an empty polygon and adds nothing; the size checks also guard the divisions
  // below.
  if (!d || polygon_.size() < 3 || r.width <= 0 || r.height <= 0) return;
  float u0 = d->uv.xMin(), u1 = d->uv.xMax(), v0 = d->uv.yMin(), v1 = d->uv.yMax();
  // Flipping swaps the picture's edges only; the cut keeps its direction.
  if (FlipX()) std::swap(u0, u1);
  if (FlipY()) std::swap(v0, v1);
  const Color32 color = Color32::FromColor(GetColor());
  for (const Vector2& p : polygon_) {
    // A point samples the picture at its own place in the bounds, so a partial fill crops the
    // picture instead of squeezing it.
    const float s = (p.x - r.x) / r.width, t = (p.y - r.y) / r.height;
    mesh.vertices.push_back({p.x, p.y, 0});
    mesh.uv[0].push_back({u0 + (u1 - u0) * s, v0 + (v1 - v0) * t, 0, 0});
    mesh.normals.push_back({0, 0, -1});
    mesh.tangents.push_back({1, 0, 0, -1});
    mesh.colors32.push_back(color);
  }
  for (int32_t i = 1; i + 1 < static_cast<int32_t>(polygon_.size()); ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
}

void RadialFillSprite::Build() { polygon_ = RadialFill::VisiblePolygon(LocalBounds(), fillAmount_, direction_); }

}  // namespace Engine
