/*
 * Scrolls a content transform from a value of 0 to 1, set by code or by a drag. Both ways go
 * through Store, which clamps the value and moves the content. The background item's OnDown starts
 * a drag and its release ends it; in between, Update polls the item's pointer and works out the
 * value afresh from where the drag began.
 */
#include "engine/ui/UIScrollArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"

namespace Engine {

// Places the content even when the value is unchanged; the result only tells SetValue whether to
// raise OnScroll.
bool UIScrollArea::Store(float value) {
  const float clamped = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  ApplyPosition();
  return changed;
}

void UIScrollArea::SetValue(float value) {
  if (Store(value)) OnScroll.Raise(this);
}

void UIScrollArea::SetValueWithoutEvent(float value) { Store(value); }

void UIScrollArea::SetContentLength(float length) {
  contentLength_ = length;
  ApplyPosition();
}

void UIScrollArea::SetVisibleAreaLength(float length) {
  visibleAreaLength_ = length;
  ApplyPosition();
}

void UIScrollArea::ApplyPosition() {
  Transform* content = contentContainer.Get();
  if (!content) return;
  // Content shorter than the visible area gives a range of 0 and stays at its start. With lengths
  // 500 and 200 the range is 300, so value 0.5 puts a vertical list at y = 150.
  const float range = std::max(0.0f, contentLength_ - visibleAreaLength_);
  Vector3 p = content->LocalPosition();
  if (scrollAxes == Axes::YAxis) p.y = value_ * range;
  else p.x = -value_ * range;
  content->SetLocalPosition(p);
}

float UIScrollArea::MeasureContentLength() const {
  Transform* content = contentContainer.Get();
  if (!content) return 0;
  // The inverted start values make the first corner set both ends; with nothing to measure hi
  // stays below lo and the result is 0.
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  auto include = [&](const Rect& world) {
    for (Vector2 corner : {Vector2{world.xMin(), world.yMin()}, Vector2{world.xMax(), world.yMax()}}) {
      const Vector3 local = content->InverseTransformPoint({corner.x, corner.y, 0});
      const float v = scrollAxes == Axes::YAxis ? local.y : local.x;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  };
  GameObject* root = content->GetGameObject();
  for (Sprite* s : root->GetComponentsInChildren<Sprite>()) include(s->WorldBounds());
  for (UIHitArea* a : root->GetComponentsInChildren<UIHitArea>()) include(a->WorldBounds());
  return hi >= lo ? hi - lo : 0.0f;
}

void UIScrollArea::OnEnable() {
  if (UIItem* item = backgroundUIItem.Get()) {
    item->OnDown += Delegate<void()>::Bind(this, &UIScrollArea::BackgroundDown);
    item->OnRelease += Delegate<void()>::Bind(this, &UIScrollArea::BackgroundRelease);
    // Remembered so that OnDisable unsubscribes from this same item even if backgroundUIItem has
    // been pointed elsewhere since.
    subscribedItem_ = item;
  }
  ApplyPosition();
}

void UIScrollArea::OnDisable() {
  if (UIItem* item = subscribedItem_.Get()) {
    item->OnDown -= Delegate<void()>::Bind(this, &UIScrollArea::BackgroundDown);
    item->OnRelease -= Delegate<void()>::Bind(this, &UIScrollArea::BackgroundRelease);
  }
  subscribedItem_.Reset();
  dragging_ = false;
}

void UIScrollArea::BackgroundDown() {
  // OnDown also fires when a dragged finger comes back over the item; the
  // drag that is running goes on.
  if (dragging_ || !allowSwipeScrolling) return;
  dragging_ = true;
  swiping_ = false;
  dragStartValue_ = value_;
}

void UIScrollArea::BackgroundRelease() { dragging_ = false; }

void UIScrollArea::Update() {
  if (!dragging_) return;
  UIItem* item = subscribedItem_.Get();
  // Ends the drag also when the item is gone or let go without its OnRelease having reached this
  // area.
  if (!item || !item->IsHeld()) {
    dragging_ = false;
    return;
  }
  Camera* camera = item->PressCamera();
  if (!camera) camera = Camera::Main();
  // Not floored at 0 as in ApplyPosition: the check below returns before the divisions by range.
  const float range = contentLength_ - visibleAreaLength_;
  if (!camera || range <= 0) return;
  const Vector2 from = item->PressPosition(), to = item->PointerPosition();
  if (!swiping_) {
    // A finger that has not moved yet may still be tapping a row.
    if ((to - from).magnitude() < kSwipeThresholdPixels) return;
    // Stays set until the next drag, so a finger coming back within 10 pixels of its start keeps
    // scrolling.
    swiping_ = true;
    if (UIManager* manager = UIManager::Instance()) manager->OverrideClearAllChildrenPresses(item);
  }
  // Both points are converted anew with the same camera, so a camera that moves during the drag
  // does not count as finger movement.
  const Vector3 a = camera->ScreenToWorldPoint({from.x, from.y, 0});
  const Vector3 b = camera->ScreenToWorldPoint({to.x, to.y, 0});
  const Vector3 scale = GetTransform()->LossyScale();
  if (scrollAxes == Axes::YAxis) {
    if (scale.y == 0) return;
    // World distance over scale gives local units, and over range a share of the value. With range
    // 300 and scale 2, a finger 60 world units up adds 0.1. Horizontal lists subtract, since their
    // content moves left as the value grows.
    SetValue(dragStartValue_ + (b.y - a.y) / scale.y / range);
  } else {
    if (scale.x == 0) return;
    SetValue(dragStartValue_ - (b.x - a.x) / scale.x / range);
  }
}

}  // namespace Engine
