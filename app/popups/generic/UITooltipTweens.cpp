/*
 * Drives the anchor's scale both ways, each new animation killing the one before it. Activation
 * resets the anchor to 0 and starts the pop-in; the pop-out deactivates the object at its end,
 * which makes the next activation start from 0 again.
 */
#include "app/popups/generic/UITooltipTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

void UITooltipTweens::OnEnable() {
  if (Engine::Transform* anchor = scaleAnchor.Get()) anchor->SetLocalScale(Engine::Vector3::zero());
  ScaleIn();
}

void UITooltipTweens::TweenTooltip(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::Out)
    OutTooltip();
  else
    InTooltip();
}

void UITooltipTweens::InTooltip() {
  isTweeningOut = false;
  // Activating starts the pop-in from scale 0 (OnEnable); starting it again
  // below restarts an animation already running from where it is.
  GetGameObject()->SetActive(true);
  ScaleIn();
}

void UITooltipTweens::ScaleIn() {
  Engine::Transform* anchor = scaleAnchor.Get();
  if (!anchor) return;
  // Removes a running pop-out or pop-in first, so two animations never pull the same scale in
  // different directions.
  Engine::Tweens::Kill(anchor);
  const float scale = ShownScale();
  Engine::Tweens::Scale(anchor, Engine::Vector3{scale, scale, scale}, UIConstants::tweenTimeIn * 0.5f)
      .SetEase(UIConstants::tweenEaseIn)
      .SetId("TooltipIn");
}

void UITooltipTweens::OutTooltip() {
  isTweeningOut = true;
  Engine::Transform* anchor = scaleAnchor.Get();
  if (!anchor) {
    // Nothing to shrink: the pop-out ends at once.
    GetGameObject()->SetActive(false);
    isTweeningOut = false;
    return;
  }
  Engine::Tweens::Kill(anchor);
  Engine::Tweens::Scale(anchor, 0.0f, UIConstants::tweenTimeOut * 0.5f)
      .SetEase(UIConstants::tweenEaseOut)
      .SetId("TooltipOut")
      .OnComplete([self = Engine::Handle<UITooltipTweens>(this)] {
        // The panel may be destroyed before the animation ends, so the callback holds a handle and
        // checks it instead of using a raw pointer.
        if (!self) return;
        self->GetGameObject()->SetActive(false);
        self->isTweeningOut = false;
      });
}

float UITooltipTweens::ShownScale() const {
  const Engine::Transform* parent = GetTransform()->Parent();
  const Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
  const float x = grandparent ? grandparent->LocalScale().x : 0.0f;
  // With a grandparent at 0.5 the anchor grows to 2, and 0.5 * 2 shows the panel at size 1. Only x
  // is read, so the result fits a grandparent scaled evenly.
  return x == 0.0f ? 1.0f : 1.0f / x;
}

}  // namespace Quenthal
