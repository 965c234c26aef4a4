#pragma once
// A sprite of which only a rectangle is drawn. The clip rectangle is in the
// sprite's normalised units: (0, 0) is its lower-left corner and (1, 1) its
// upper-right one; the part of the clip rectangle outside 0..1 shows nothing.
// Its fill amount is the horizontal form: the left part of that width shows.

#include "engine/ui/Sprite.h"

namespace Engine {

class ClippedSprite final : public Sprite {
 public:
  Rect ClipRect() const { return clipRect_; }
  void SetClipRect(Rect clip);
  Vector2 ClipBottomLeft() const { return {clipRect_.xMin(), clipRect_.yMin()}; }
  Vector2 ClipTopRight() const { return {clipRect_.xMax(), clipRect_.yMax()}; }
  // The visible share from the left edge, 0..1; setting it clips to the
  // full height and that share of the width.
  float FillAmount() const;
  void SetFillAmount(float amount);
  // The clip rectangle cut to the sprite (0..1); zero-sized when nothing shows.
  Rect VisibleClipRect() const;
  // Bounds of the visible part.
  Rect LocalBounds() const override;
  // Bounds of the whole sprite, as if unclipped.
  Rect FullBounds() const { return DefinitionBounds(); }

 protected:
  // One quad over the visible part, showing that part of the picture.
  void BuildMesh(Mesh& mesh) const override;

 private:
  Rect clipRect_{0, 0, 1, 1};
};

}  // namespace Engine
