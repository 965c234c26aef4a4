/*
 * Lays a sprite out as up to nine quads, so that corners keep their size while edges and middle
 * stretch. LocalBounds places the rectangle from dimensions and anchor, SliceGrid cuts it and the
 * picture's uv range into matching columns and rows, and BuildMesh emits the cells that have area.
 * The border widths are plain fields, so writing one shows only when the mesh is next laid out.
 */
#include "engine/ui/SlicedSprite.h"

#include <utility>

namespace Engine {

Vector2 AnchorOffset(SpriteAnchor anchor, Vector2 size) {
  // Relies on the enum running in rows of three from the lower left: MiddleRight is 5, so 5 % 3 =
  // 2 and 5 / 3 = 1 turn a 10 by 4 size into the offset (10, 2).
  const int i = static_cast<int>(anchor);
  const float fx = (i % 3) * 0.5f;  // left, centre, right
  const float fy = (i / 3) * 0.5f;  // lower, middle, upper
  return {size.x * fx, size.y * fy};
}

Vector2 SlicedSprite::Dimensions() const {
  if (dimensionsSet_) return dimensions_;
  const SpriteDefinition* d = CurrentSprite();
  return d ? d->bounds.size() : Vector2{};
}

void SlicedSprite::SetDimensions(Vector2 dimensions) {
  if (dimensionsSet_ && dimensions == dimensions_) return;
  dimensions_ = dimensions;
  dimensionsSet_ = true;
  Changed();
}

void SlicedSprite::SetAnchor(SpriteAnchor anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  Changed();
}

void SlicedSprite::SetBorderOnly(bool borderOnly) {
  if (borderOnly == borderOnly_) return;
  borderOnly_ = borderOnly;
  Changed();
}

Rect SlicedSprite::LocalBounds() const {
  const Vector2 size = Dimensions();
  const Vector2 offset = AnchorOffset(anchor_, size);
  return ApplyScaleAndFlip({-offset.x, -offset.y, size.x, size.y});
}

SlicedSprite::Grid SlicedSprite::SliceGrid(Rect r, float u0, float v0, float u1, float v1) const {
  float bl = borderLeft, br = borderRight, bt = borderTop, bb = borderBottom;
  // A flipped picture shows its left border on the right, so the widths trade places, matching the
  // uv ends BuildMesh has already swapped.
  if (FlipX()) std::swap(bl, br);
  if (FlipY()) std::swap(bt, bb);
  const SpriteDefinition* def = CurrentSprite();
  const float dw = def && def->bounds.width > 0 ? def->bounds.width : 1;
  const float dh = def && def->bounds.height > 0 ? def->bounds.height : 1;
  // Borders of 30 and 30 over a width of 40 are scaled by 40/60 to 20 each, which leaves the
  // middle column no width.
  const float sx = bl + br > r.width ? r.width / (bl + br) : 1, sy = bt + bb > r.height ? r.height / (bt + bb) : 1;
  const float du = u1 - u0, dv = v1 - v0;
  return {{r.xMin(), r.xMin() + bl * sx, r.xMax() - br * sx, r.xMax()},
          {r.yMin(), r.yMin() + bb * sy, r.yMax() - bt * sy, r.yMax()},
          {u0, u0 + du * (bl / dw), u1 - du * (br / dw), u1},
          {v0, v0 + dv * (bb / dh), v1 - dv * (bt / dh), v1}};
}

void SlicedSprite::BuildMesh(Mesh& mesh) const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return;
  const Rect r = LocalBounds();
  if (r.width <= 0 || r.height <= 0) return;
  float u0 = d->uv.xMin(), u1 = d->uv.xMax(), v0 = d->uv.yMin(), v1 = d->uv.yMax();
  if (FlipX()) std::swap(u0, u1);
  if (FlipY()) std::swap(v0, v1);
  const Grid g = SliceGrid(r, u0, v0, u1, v1);
  const Color32 color = Color32::FromColor(GetColor());
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && borderOnly_) continue;
      if (g.xs[i + 1] <= g.xs[i] || g.ys[j + 1] <= g.ys[j]) continue;
      AppendQuad(mesh, {g.xs[i], g.ys[j], g.xs[i + 1] - g.xs[i], g.ys[j + 1] - g.ys[j]}, g.us[i], g.vs[j], g.us[i + 1],
                 g.vs[j + 1], color);
    }
}

}  // namespace Engine
