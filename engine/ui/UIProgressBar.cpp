/*
 * Turns one value into the look of up to three bar sprites, all redrawn by the Apply that Awake
 * and SetValue share.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/SlicedSprite.h"

namespace Engine {

void UIProgressBar::Awake() {
  // Read before Apply, which shrinks the sprite to zero width while the value is 0.
  if (SlicedSprite* sliced = slicedSpriteBar.Get(); sliced && slicedFullWidth == 0)
    slicedFullWidth = sliced->Dimensions().x;
  Apply();
}

void UIProgressBar::SetValue(float value) {
  const float clamped = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  // Compared before value_ is overwritten, so setting 1 twice running raises the event once.
  const bool completes = clamped == 1.0f && value_ < 1.0f;
  value_ = clamped;
  Apply();
  if (completes) OnProgressComplete.Raise();
}

void UIProgressBar::Apply() {
  if (ClippedSprite* clipped = clippedSpriteBar.Get()) clipped->SetClipRect({0, 0, value_, 1});
  if (SlicedSprite* sliced = slicedSpriteBar.Get())
    sliced->SetDimensions({slicedFullWidth * value_, sliced->Dimensions().y});
  if (RadialFillSprite* radial = radialSpriteBar.Get()) radial->SetFillAmount(value_);
}

}  // namespace Engine
