/*
 * Clamps a value to 0..1, passes it to whichever bar sprites are set, and raises the completion
 * event on arrival at 1.
 */
#include "app/widgets/buttons/UIProgressBarExtension.h"

#include <algorithm>

#include "app/widgets/RadialSprite.h"
#include "engine/math/Rect.h"
#include "engine/ui/ClippedSprite.h"

namespace Quenthal {

void UIProgressBarExtension::Start() { SetValue(percent); }

void UIProgressBarExtension::SetValue(float value) {
  percent = std::clamp(value, 0.0f, 1.0f);
  // The clip window slides left over the sprite as the value grows.
  if (Engine::ClippedSprite* bar = clippedSpriteBar.Get()) bar->SetClipRect({-percent, 0, clipRegionW, 1});
  if (RadialSprite* radial = radialSpriteBar.Get()) radial->SetVisibleAmount(percent);
  // The exact comparison holds because clamp returns exactly 1 for anything above it.
  if (!isProgressComplete && percent == 1.0f) {
    // Marked before raising, so a handler that calls SetValue(1) does not raise the event again.
    isProgressComplete = true;
    OnProgressComplete.Raise();
  } else if (isProgressComplete && percent < 1.0f) {
    isProgressComplete = false;
  }
}

}  // namespace Quenthal
