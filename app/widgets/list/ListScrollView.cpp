/*
 * Moves a content transform by drags, by coasting and by a spring at the ends. Drag handlers
 * change the position at once, while LateUpdate measures the speed during a drag and uses it up
 * after release. Movement goes through SetAnchoredPosition, which places the content and tells the
 * listener, except for a change of origin, which is silent.
 */
#include "app/widgets/list/ListScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Quenthal {

using Engine::Vector2;
using Engine::Vector3;

void ListScrollView::SetOrigin(Vector3 origin) {
  origin_ = origin;
  if (Engine::Transform* t = content.Get()) t->SetLocalPosition({origin_.x + anchored_.x, origin_.y + anchored_.y, t->LocalPosition().z});
}

void ListScrollView::SetAnchoredPosition(Vector2 position) {
  if (position == anchored_) return;
  anchored_ = position;
  if (Engine::Transform* t = content.Get()) t->SetLocalPosition({origin_.x + anchored_.x, origin_.y + anchored_.y, t->LocalPosition().z});
  if (OnValueChanged) OnValueChanged(anchored_);
}

Vector2 ListScrollView::BoundsOffset(Vector2 p) const {
  if (movementType == MovementType::Unrestricted) return {};
  // With 1000 of content in a view of 400 the range is 600. A vertical position of 650 gives -50
  // and one of -20 gives 20; a horizontal list mirrors this between -600 and 0.
  const float range = std::max(0.0f, contentLength - viewLength);
  Vector2 off;
  if (vertical) off.y = p.y < 0 ? -p.y : (p.y > range ? range - p.y : 0);
  if (horizontal) off.x = p.x > 0 ? -p.x : (p.x < -range ? -range - p.x : 0);
  return off;
}

void ListScrollView::OnBeginDrag(const ListPointerData&) {
  if (!IsActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  // Without this the first frame of the drag would count movement from before it as speed.
  lastPosition_ = anchored_;
}

void ListScrollView::OnDrag(const ListPointerData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  SetAnchoredPosition(anchored_ + Masked(data.delta));
}

void ListScrollView::OnEndDrag(const ListPointerData&) { dragging_ = false; }

void ListScrollView::OnDisable() { dragging_ = false; }

void ListScrollView::LateUpdate() {
  const float dt = Engine::Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // Smoothed so that one jerky frame does not decide a fling.
    const Vector2 frameVelocity = (anchored_ - lastPosition_) / dt;
    // At 60 frames a second about a sixth of the new speed is taken over; frames of 0.1 s or
    // longer take it whole.
    velocity_ = velocity_ + (frameVelocity - velocity_) * Engine::Mathf::Clamp01(dt * 10);
    lastPosition_ = anchored_;
    return;
  }
  Vector2 position = anchored_;
  const Vector2 off = BoundsOffset(position);
  if (off.x != 0 || off.y != 0) {
    // Spring back to the end, without carrying speed past it.
    const float k = Engine::Mathf::Clamp01(dt * 10);
    // The last half unit is closed in one go, because a proportional step alone would keep
    // approaching the end without arriving.
    position += Vector2{std::fabs(off.x) < 0.5f ? off.x : off.x * k, std::fabs(off.y) < 0.5f ? off.y : off.y * k};
    if (off.x != 0) velocity_.x = 0;
    if (off.y != 0) velocity_.y = 0;
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // The power of dt makes the slowdown independent of the frame rate: at the default rate 1000
    // drops to 135 in one second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    position += Masked(velocity_) * dt;
  } else {
    velocity_ = {};
  }
  lastPosition_ = position;
  SetAnchoredPosition(position);
}

}  // namespace Quenthal
