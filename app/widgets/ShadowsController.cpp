/*
 * Two separate paths run here. Each frame UpdateShadows turns the container's position into two
 * alphas and writes both through the one tmpColor, whose rgb therefore tints every shadow sprite.
 * Each fixed step FixedUpdate scrolls the area while a flag set by the button handlers is up.
 */
#include "app/widgets/ShadowsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScrollArea.h"

namespace Quenthal {
namespace {

void Tint(::Engine::Sprite* sprite, ::Engine::Color color) {
  if (sprite) sprite->SetColor(color);
}

}  // namespace

void ShadowsController::Awake() {
  if (!uiScrollableArea) uiScrollableArea = GetGameObject()->GetComponent<::Engine::UIScrollArea>();
}

float ShadowsController::TopAlpha(float p) const {
  // The negated test also catches a NaN step, and it keeps a zero step out of the division below.
  if (!(step > 0)) return p > topBorderlineValue ? 1.0f : 0.0f;
  // With a limit of 0 and a step of 50, p = 25 gives 0.5, p = 80 gives 1 and p = -10 gives -0.2.
  return p < topBorderlineValue + step ? (p - topBorderlineValue) / step : 1.0f;
}

float ShadowsController::BottomAlpha(float p) const {
  if (!(step > 0)) return p < bottomBorderlineValue ? 1.0f : 0.0f;
  return p > bottomBorderlineValue - step ? (bottomBorderlineValue - p) / step : 1.0f;
}

void ShadowsController::UpdateShadows() {
  const ::Engine::Transform* content = container.Get();
  if (!content) return;
  const ::Engine::Vector3 local = content->LocalPosition();
  const float p = axis == Axis::y ? local.y : -local.x;
  currentPosition = p;

  tmpColor.a = TopAlpha(p);
  Tint(topSlicedSprite.Get(), tmpColor);
  Tint(topSprite.Get(), tmpColor);
  tmpColor.a = BottomAlpha(p);
  Tint(bottomSlicedSprite.Get(), tmpColor);
  Tint(bottomSprite.Get(), tmpColor);
}

void ShadowsController::FixedUpdate() {
  float a;
  // The top button wins when both are held.
  if (topButton)
    a = -0.8f;
  else if (bottomButton)
    a = 0.8f;
  else
    return;
  ::Engine::UIScrollArea* area = uiScrollableArea.Get();
  if (!area) return;
  // A bottom limit of 2500 gives 0.51, so about 0.41 per second; from 5000 up the factor stays at
  // 0.01, which keeps the scroll from stopping altogether.
  const float slowdown = 1.01f - std::clamp(bottomBorderlineValue / 5000.0f, 0.0f, 1.0f);
  area->SetValue(std::clamp(area->Value() + ::Engine::Time::FixedDeltaTime() * slowdown * a, 0.0f, 1.0f));
}

void ShadowsController::TopButtonDown() {
  const ::Engine::Sprite* look = topSprite.Get();
  // The alpha counts only at the press: a held button keeps scrolling after its shadow has faded,
  // until the clamp in FixedUpdate holds the value at its end.
  if (look && look->Alpha() > 0) topButton = true;
}

void ShadowsController::BottomButtonDown() {
  const ::Engine::Sprite* look = bottomSprite.Get();
  if (look && look->Alpha() > 0) bottomButton = true;
}

}  // namespace Quenthal
