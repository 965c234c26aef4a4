#include "engine/ui/SlicedSprite.h"

namespace Engine {

Vector2 AnchorOffset(SpriteAnchor anchor, Vector2 size) {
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

}  // namespace Engine
