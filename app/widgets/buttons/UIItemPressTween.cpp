/*
 * Turns button presses into scale or position tweens on a target transform. Enabling the control
 * hooks ButtonDown and ButtonUp to the button, and disabling it unhooks them. Each handler first
 * kills the target's running tween, then either starts a new one or, when tweenDuration is 0 or
 * less, sets the end value at once.
 */
#include "app/widgets/buttons/UIItemPressTween.h"

#include "engine/core/Delegate.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

namespace {
using Handler = Engine::Delegate<void()>;
}  // namespace

void UIItemPressTween::Awake() {
  UIBaseItemControl::Awake();
  // The fallback to the control's own transform has to come before the scale is read below.
  if (!tweenTarget) tweenTarget = GetTransform();
  if (Engine::Transform* target = tweenTarget.Get()) {
    const Engine::Vector3 scale = target->LocalScale();
    // A target that starts hidden at scale 0 still has to come back up.
    onUpScale = scale == Engine::Vector3::zero() ? Engine::Vector3::one() : scale;
  }
}

// UIItemPressTweenPos overrides this with one, so the scale recorded in Awake does not steer its
// tweens.
Engine::Vector3 UIItemPressTween::RestScale() const { return onUpScale; }

void UIItemPressTween::OnEnable() {
  // Both methods are virtual, so a UIItemPressTweenPos receives its own versions through these
  // bindings. The two switches are read here, and changing them later takes effect at the next
  // enable.
  hooks_.Attach(uiItem.Get(), Handler::Bind(this, &UIItemPressTween::ButtonDown),
                Handler::Bind(this, &UIItemPressTween::ButtonUp), canButtonBeHeldDown, useOnReleaseInsteadOfOnUp);
}

void UIItemPressTween::OnDisable() {
  Engine::Tweens::Kill(GetTransform());
  hooks_.Detach();
}

void UIItemPressTween::ScaleDown(Engine::Transform* target) {
  if (tweenDuration <= 0) {
    target->SetLocalScale(onDownScale);
    return;
  }
  Engine::Tweens::Scale(target, onDownScale, tweenDuration).SetEase(easeScaleDown).SetUpdate(true);
}

void UIItemPressTween::ScaleUp(Engine::Transform* target) {
  if (tweenDuration <= 0) {
    target->SetLocalScale(RestScale());
    return;
  }
  Engine::Tweens::Scale(target, RestScale(), tweenDuration).SetEase(easeScaleUp).SetUpdate(true);
}

void UIItemPressTween::ButtonDown() {
  Engine::Transform* target = tweenTarget.Get();
  if (!target) return;
  // The kill comes before the reset, since a tween still running would overwrite the rest scale on
  // its next step.
  Engine::Tweens::Kill(target);
  target->SetLocalScale(RestScale());
  ScaleDown(target);
}

void UIItemPressTween::ButtonUp() {
  Engine::Transform* target = tweenTarget.Get();
  if (!target) return;
  Engine::Tweens::Kill(target);
  // Unlike ButtonDown, nothing resets the scale first, so the button does not snap to its rest
  // size before the release tween.
  ScaleUp(target);
}

void UIItemPressTweenPos::ButtonDown() {
  Engine::Transform* target = tweenTarget.Get();
  if (!target) return;
  Engine::Tweens::Kill(target);
  target->SetLocalScale(Engine::Vector3::one());
  if (!isPuckButton) {
    ScaleDown(target);
    return;
  }
  Engine::Transform* shadow = tweenTargetShadow.Get();
  if (tweenDuration <= 0) {
    Engine::Vector3 p = target->LocalPosition();
    // Only y changes, so the layout's x and z survive: a face at (40, 0, 2) goes to (40, -8, 2).
    target->SetLocalPosition({p.x, PuckDownY, p.z});
    if (shadow) shadow->SetLocalScale(Engine::Vector3::one() * ShadowDownScale);
    return;
  }
  Engine::Tweens::LocalMoveY(target, PuckDownY, tweenDuration).SetEase(easeScaleDown).SetUpdate(true);
  if (shadow) Engine::Tweens::Scale(shadow, ShadowDownScale, tweenDuration).SetEase(easeScaleDown).SetUpdate(true);
}

void UIItemPressTweenPos::ButtonUp() {
  Engine::Transform* target = tweenTarget.Get();
  if (!target) return;
  Engine::Tweens::Kill(target);
  if (!isPuckButton) {
    ScaleUp(target);
    return;
  }
  Engine::Transform* shadow = tweenTargetShadow.Get();
  if (tweenDuration <= 0) {
    Engine::Vector3 p = target->LocalPosition();
    // The face returns to local y 0, not to a remembered height, so a puck's face has to be laid
    // out at y 0 in its parent.
    target->SetLocalPosition({p.x, 0, p.z});
    if (shadow) shadow->SetLocalScale(Engine::Vector3::one());
    return;
  }
  Engine::Tweens::LocalMoveY(target, 0, tweenDuration).SetEase(easeScaleUp).SetUpdate(true);
  if (shadow) Engine::Tweens::Scale(shadow, 1.0f, tweenDuration).SetEase(easeScaleUp).SetUpdate(true);
}

}  // namespace Quenthal
