/*
 * Tracks one pointer's hold on a button and raises the events for it, passing each step up a chain
 * of parents. Press starts the hold, Hover switches the pressed state as the pointer leaves and
 * returns, and Release or Exit ends it. Whether the parent accepted the press is remembered, so
 * later steps go only to a parent that took part.
 */
#include "engine/ui/UIItem.h"

#include "engine/ui/Camera.h"

namespace Engine {
namespace {
constexpr int kMaxParentChain = 8;
}  // namespace

// The depth limit ends long or circular parent chains: the item at depth 8 gets no target, so one
// press reaches at most nine items.
UIItem* UIItem::ForwardTarget(int depth) const {
  if (!isChildOfAnotherUIItem || depth >= kMaxParentChain) return nullptr;
  UIItem* parent = parentUIItem.Get();
  return parent == this ? nullptr : parent;
}

bool UIItem::Press(int pointerId, Vector2 position, Camera* camera, int depth) {
  if (IsHeld()) return false;
  pointerId_ = pointerId;
  pressPosition_ = pointerPosition_ = position;
  pressCamera_ = camera;
  pressed_ = true;
  OnDown.Raise();
  UIItem* parent = ForwardTarget(depth);
  // A parent already held refuses the press, and then this pointer's later moves and release do
  // not disturb it.
  forwarded_ = parent && parent->Press(pointerId, position, camera, depth + 1);
  return true;
}

void UIItem::Hover(bool over, Vector2 position, int depth) {
  pointerPosition_ = position;
  if (over && !pressed_) {
    pressed_ = true;
    OnDown.Raise();
  } else if (!over && pressed_) {
    pressed_ = false;
    OnUp.Raise();
  }
  if (forwarded_)
    if (UIItem* parent = ForwardTarget(depth)) parent->Hover(over, position, depth + 1);
}

void UIItem::Release(Vector2 position, int depth) {
  if (!IsHeld()) return;
  pointerPosition_ = position;
  // The state is copied and cleared before any event, so a listener sees the item as free and a
  // nested Exit on it does nothing.
  const bool wasPressed = pressed_;
  const bool forwarded = forwarded_;
  pressed_ = false;
  pointerId_ = NoPointer;
  forwarded_ = false;
  if (wasPressed) {
    OnUp.Raise();
    OnClick.Raise();
  }
  OnRelease.Raise();
  if (forwarded)
    if (UIItem* parent = ForwardTarget(depth)) parent->Release(position, depth + 1);
}

void UIItem::Exit(int depth) {
  if (!IsHeld()) return;
  const bool wasPressed = pressed_;
  const bool forwarded = forwarded_;
  pressed_ = false;
  pointerId_ = NoPointer;
  forwarded_ = false;
  if (wasPressed) OnUp.Raise();
  OnRelease.Raise();
  if (forwarded)
    if (UIItem* parent = ForwardTarget(depth)) parent->Exit(depth + 1);
}

void UIItem::ExitAlone() {
  // Dropping the link first keeps Exit from reaching the parent.
  forwarded_ = false;
  Exit();
}

void UIItem::SimulateClick() {
  if (IsHeld()) return;
  OnDown.Raise();
  OnUp.Raise();
  OnClick.Raise();
  OnRelease.Raise();
}

void UIItem::OnDisable() {
  // A button switched off while held lets go without a click. One being
  // destroyed only forgets the press: its listeners may be going away in
  // the same teardown.
  if (IsBeingDestroyed()) {
    pressed_ = false;
    pointerId_ = NoPointer;
    forwarded_ = false;
    return;
  }
  Exit();
}

}  // namespace Engine
