#include "engine/ui/RadialFillSprite.h"

#include <cmath>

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

void RadialFillSprite::Build() { polygon_ = RadialFill::VisiblePolygon(LocalBounds(), fillAmount_, direction_); }

}  // namespace Engine
