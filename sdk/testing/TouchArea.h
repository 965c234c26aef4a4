#pragma once
// Reports taps that end inside a screen rectangle: every ended touch, or
// without touches a release of the primary mouse button, is taken to GUI
// pixels (origin top left) and raises AreaTouchUpEvent when the monitored
// area holds it, once per ended touch. It listens only while enabled and
// once it has an area of some size. Main thread; the event is raised from
// the per-frame callback.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace PM {

class TouchArea final : public ::Engine::Behaviour {
 public:
  ::Engine::Event<> AreaTouchUpEvent;

  // A zero-size rectangle leaves the previous area.
  void SetAreaToMonitor(float x, float y, float width, float height);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  // Whether a screen point (origin bottom left) lies in the area; the
  // point in GUI pixels is kept in position4GUI.
  bool IsTouchInArea(float x, float y);
  // (x, screen height - y).
  static ::Engine::Vector2 GetPosition4GUI(float x, float y);

  const ::Engine::Rect& MonitoredArea() const { return monitoredArea; }
  bool Initialized() const { return initialized; }

  ::Engine::Rect monitoredArea;
  bool initialized = false;
  ::Engine::Touch lastTouch;
  ::Engine::Vector2 position4GUI;

 protected:
  void Update() override;

 private:
  void TouchUp();
};

}  // namespace PM
