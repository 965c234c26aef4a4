#include "engine/ui/ClippedSprite.h"

#include <algorithm>

namespace Engine {

void ClippedSprite::SetClipRect(Rect clip) {
  if (clip == clipRect_) return;
  clipRect_ = clip;
  Changed();
}

Rect ClippedSprite::VisibleClipRect() const {
  const float x0 = std::clamp(clipRect_.xMin(), 0.0f, 1.0f), x1 = std::clamp(clipRect_.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(clipRect_.yMin(), 0.0f, 1.0f), y1 = std::clamp(clipRect_.yMax(), 0.0f, 1.0f);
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

}  // namespace Engine
