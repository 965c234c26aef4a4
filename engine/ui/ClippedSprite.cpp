/*
 * Draws the part of a sprite inside a clip rectangle given in shares of the sprite. The rectangle
 * is stored as set and limited to 0..1 when read, so bounds, mesh and fill amount all work from
 * the same visible part.
 */
#include "engine/ui/ClippedSprite.h"

#include <algorithm>
#include <utility>

namespace Engine {

void ClippedSprite::SetClipRect(Rect clip) {
  if (clip == clipRect_) return;
  clipRect_ = clip;
  Changed();
}

float ClippedSprite::FillAmount() const { return VisibleClipRect().width; }

// Replaces the whole clip rectangle, including one set through SetClipRect.
void ClippedSprite::SetFillAmount(float amount) { SetClipRect({0, 0, std::clamp(amount, 0.0f, 1.0f), 1}); }

Rect ClippedSprite::VisibleClipRect() const {
  const float x0 = std::clamp(clipRect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(clipRect_.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(clipRect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(clipRect_.yMax(), 0.0f, 1.0f);
  // An inverted or fully outside clip becomes zero-sized, which makes BuildMesh add nothing.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect ClippedSprite::LocalBounds() const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return {};
  const Rect full = d->bounds;
  const Rect clip = VisibleClipRect();
  return ApplyScaleAndFlip({full.x + clip.x * full.width, full.y + clip.y * full.height, clip.width * full.width,
                            clip.height * full.height});
}

void ClippedSprite::BuildMesh(Mesh& mesh) const {
  const SpriteDefinition* d = CurrentSprite();
  if (!d) return;
  const Rect r = LocalBounds();
  if (r.width <= 0 || r.height <= 0) return;
  const Rect uv = d->uv, c = VisibleClipRect();
  // The texture is cut by the same shares as the bounds: u from 0.2 to 0.6 with a clip of 0..0.5
  // gives 0.2 to 0.4, and a flip swaps those ends.
  float u0 = uv.x + c.xMin() * uv.width, u1 = uv.x + c.xMax() * uv.width;
  float v0 = uv.y + c.yMin() * uv.height, v1 = uv.y + c.yMax() * uv.height;
  if (FlipX()) std::swap(u0, u1);
  if (FlipY()) std::swap(v0, v1);
  AppendQuad(mesh, r, u0, v0, u1, v1, Color32::FromColor(GetColor()));
}

}  // namespace Engine
