#pragma once
// Makes an object of the GUI kit touchable: it sits beside a collider, the
// touch dispatcher sends it each touch that begins on it, and it raises them
// as events. The extended variant keeps a tap that wobbles less than a few
// units from turning into a drag.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/RaycastHit.h"
#include "sdk/gui/ObserverTouchPMGUI.h"

namespace PM {

class ObserverColliderPMGUI : public Engine::Behaviour {
 public:
  using TouchEvent = Engine::Event<ObserverTouchPMGUI&>;
  TouchEvent TouchUp, TouchDown, TouchCancel, Click, DoubleClick, LongClick, BeginMove, Moving, EndMove, FocusOn,
      FocusOff;

  // A touch that leaves the collider while moving is cancelled, and a
  // release counts as a touch up only inside.
  bool registerInAreaOnly = true;
  // A second finger may begin on it while one holds it.
  bool isMultitouch = false;

  Engine::Transform* Trans() const { return trans_; }
  bool HasFocus() const { return hasFocus_; }
  // The dispatcher's acceptance test: enabled and on an active object.
  bool HitTest(const Engine::RaycastHit& hit) const;
  void UpdateInit() { trans_ = GetTransform(); }

  virtual void OnBeginMove(ObserverTouchPMGUI& touch) { BeginMove(touch); }
  virtual void OnMoving(ObserverTouchPMGUI& touch) { Moving(touch); }
  virtual void OnEndMove(ObserverTouchPMGUI& touch) { EndMove(touch); }
  virtual void OnTouchDown(ObserverTouchPMGUI& touch) { TouchDown(touch); }
  virtual void OnTouchUp(ObserverTouchPMGUI& touch) { TouchUp(touch); }
  virtual void OnTouchCancel(ObserverTouchPMGUI& touch) { TouchCancel(touch); }
  virtual void OnClick(ObserverTouchPMGUI& touch) { Click(touch); }
  virtual void OnLongClick(ObserverTouchPMGUI& touch) { LongClick(touch); }
  virtual void OnDoubleClick(ObserverTouchPMGUI& touch) { DoubleClick(touch); }
  virtual void OnFocusOn(ObserverTouchPMGUI& touch) {
    hasFocus_ = true;
    FocusOn(touch);
  }
  virtual void OnFocusOff(ObserverTouchPMGUI& touch) {
    hasFocus_ = false;
    FocusOff(touch);
  }

 protected:
  void Awake() override { UpdateInit(); }
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Transform* trans_ = nullptr;
  bool hasFocus_ = false;
};

// Calls a tap off once the finger has been movementDistanceClose world units
// from its start: the largest distance so far counts, not the last.
class ExtendedObserverColliderPMGUI : public ObserverColliderPMGUI {
 public:
  bool requirePreciseTap = true;
  float movementDistanceClose = 5;

  bool IsGestureTap(ObserverTouchPMGUI& touch);
  bool IsMoving() const { return isMoving_; }

  void OnBeginMove(ObserverTouchPMGUI& touch) override;
  void OnMoving(ObserverTouchPMGUI& touch) override;
  void OnEndMove(ObserverTouchPMGUI& touch) override;
  void OnTouchDown(ObserverTouchPMGUI& touch) override;
  void OnTouchUp(ObserverTouchPMGUI& touch) override;

 private:
  bool Measure(const ObserverTouchPMGUI& touch);  // true at or beyond the threshold
  void CallOff(ObserverTouchPMGUI& touch);
  bool isMoving_ = false;
  float sqrDistance_ = 0;
};

}  // namespace PM
