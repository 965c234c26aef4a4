/*
 * Registers a touchable collider with the touch dispatcher and filters its touches so that a short
 * wobble stays a tap. With requirePreciseTap set, the extended class runs moves and releases
 * through Measure and decides which of them reach the base handlers, which raise the events.
 * OnTouchDown has to come first, because it clears the distance and the flag that the later
 * handlers share.
 */
#include "sdk/gui/ObserverColliderPMGUI.h"

#include "engine/core/GameObject.h"
#include "sdk/gui/DragObserverPMGUI.h"

namespace PM {

bool ObserverColliderPMGUI::HitTest(const Engine::RaycastHit& /*hit*/) const {
  return Enabled() && GetGameObject()->ActiveSelf();
}

void ObserverColliderPMGUI::Start() {
  if (Enabled()) {
    if (DragObserverPMGUI* observer = DragObserverPMGUI::Instance()) observer->AddClient(this);
  }
}

void ObserverColliderPMGUI::OnDestroy() {
  // A finger may still be down on this collider, so its touches are dropped along with its
  // registration.
  if (DragObserverPMGUI* observer = DragObserverPMGUI::Instance()) {
    observer->RemoveClient(this);
    observer->DropTouchesOf(this);
  }
}

bool ExtendedObserverColliderPMGUI::Measure(const ObserverTouchPMGUI& touch) {
  const Engine::Vector2 d = touch.worldPosition - touch.startWorldPosition;
  const float sqr = d.x * d.x + d.y * d.y;
  // The maximum never shrinks during a touch: with a threshold of 5, a step to (3, 4) stores 25
  // and reaches it, and a return to (1, 0) still counts as reached.
  if (sqr > sqrDistance_) sqrDistance_ = sqr;
  return sqrDistance_ >= movementDistanceClose * movementDistanceClose;
}

bool ExtendedObserverColliderPMGUI::IsGestureTap(ObserverTouchPMGUI& touch) {
  if (!requirePreciseTap) return true;
  return !Measure(touch);
}

void ExtendedObserverColliderPMGUI::CallOff(ObserverTouchPMGUI& touch) {
  isMoving_ = true;
  ObserverColliderPMGUI::OnBeginMove(touch);
  ObserverColliderPMGUI::OnTouchCancel(touch);
}

void ExtendedObserverColliderPMGUI::OnTouchDown(ObserverTouchPMGUI& touch) {
  sqrDistance_ = 0;
  isMoving_ = false;
  ObserverColliderPMGUI::OnTouchDown(touch);
}

void ExtendedObserverColliderPMGUI::OnBeginMove(ObserverTouchPMGUI& touch) {
  if (!requirePreciseTap) {
    ObserverColliderPMGUI::OnBeginMove(touch);
    return;
  }
  // A first step that already reaches the threshold calls the tap off at
  // once, as a later step would.
  if (Measure(touch)) CallOff(touch);
}

void ExtendedObserverColliderPMGUI::OnMoving(ObserverTouchPMGUI& touch) {
  if (!requirePreciseTap) {
    ObserverColliderPMGUI::OnMoving(touch);
    return;
  }
  if (!Measure(touch)) return;
  if (!isMoving_) CallOff(touch);
  else ObserverColliderPMGUI::OnMoving(touch);
}

void ExtendedObserverColliderPMGUI::OnEndMove(ObserverTouchPMGUI& touch) {
  if (!requirePreciseTap || Measure(touch)) ObserverColliderPMGUI::OnEndMove(touch);
}

void ExtendedObserverColliderPMGUI::OnTouchUp(ObserverTouchPMGUI& touch) {
  // Once CallOff has sent the cancel, the release is swallowed, so listeners don't get both for
  // one touch.
  if (requirePreciseTap && Measure(touch) && isMoving_) return;
  ObserverColliderPMGUI::OnTouchUp(touch);
}

}  // namespace PM
