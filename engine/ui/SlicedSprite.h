#pragma once
// A nine-sliced sprite: the picture stretched to Dimensions (local units)
// with its borders kept at their size. The anchor says which point of the
// rectangle sits at the object's origin.

#include "engine/math/Vector2.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SlicedSprite final : public Sprite {
 public:
  // Until set, the size of the current definition.
  Vector2 Dimensions() const;
  void SetDimensions(Vector2 dimensions);

  SpriteAnchor Anchor() const { return anchor_; }
  void SetAnchor(SpriteAnchor anchor);

  // Border widths in local units (left, right, top, bottom), kept unscaled.
  float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  bool BorderOnly() const { return borderOnly_; }
  void SetBorderOnly(bool borderOnly);

  Rect LocalBounds() const override;

  // The nine-slice grid over the rectangle r showing the picture from
  // (u0, v0) to (u1, v1), flips applied: column edges xs with their us, row
  // edges ys with their vs. Borders wider than r shrink to fit; the
  // picture's borders are the same share of the definition's size.
  struct Grid {
    float xs[4], ys[4], us[4], vs[4];
  };
  Grid SliceGrid(Rect r, float u0, float v0, float u1, float v1) const;

 protected:
  void BuildMesh(Mesh& mesh) const override;

 private:
  Vector2 dimensions_;
  bool dimensionsSet_ = false;
  SpriteAnchor anchor_ = SpriteAnchor::MiddleCenter;
  bool borderOnly_ = false;
};

// Where the anchor point lies in a rectangle of the given size, measured
// from its lower-left corner.
Vector2 AnchorOffset(SpriteAnchor anchor, Vector2 size);

}  // namespace Engine
