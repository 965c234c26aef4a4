/*
 * Turns the end of a touch or a mouse release into an event when it falls inside the monitored
 * rectangle. Update does nothing until SetAreaToMonitor has accepted an area, and it passes each
 * point through IsTouchInArea, which converts it to GUI pixels before the test.
 */
#include "sdk/testing/TouchArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Screen.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

std::string RectText(const ::Engine::Rect& rect) {
  return "(x:" + ::Engine::FloatToText(rect.x) + ", y:" + ::Engine::FloatToText(rect.y) +
         ", width:" + ::Engine::FloatToText(rect.width) + ", height:" + ::Engine::FloatToText(rect.height) + ")";
}

}  // namespace

void TouchArea::SetAreaToMonitor(float x, float y, float width, float height) {
  if (width == 0 && height == 0) return;
  monitoredArea = {x, y, width, height};
  initialized = true;
  if (QZLogger::DEBUG()) QZLogger::Info("SetMonitoredArea: " + RectText(monitoredArea), this);
}

::Engine::Vector2 TouchArea::GetPosition4GUI(float x, float y) {
  // On a screen 1080 high, an input y of 100 becomes 980.
  return {x, static_cast<float>(::Engine::Screen::Height()) - y};
}

bool TouchArea::IsTouchInArea(float x, float y) {
  position4GUI = GetPosition4GUI(x, y);
  return monitoredArea.Contains(position4GUI);
}

void TouchArea::Update() {
  if (!initialized) return;
  const int touches = ::Engine::Input::TouchCount();
  if (touches > 0) {
    for (int i = 0; i < touches; ++i) {
      const ::Engine::Touch touch = ::Engine::Input::GetTouch(i);
      if (touch.phase != ::Engine::TouchPhase::Ended) continue;
      // Stored before the area test, so it also holds touches that ended outside, and a listener
      // of the event can read the touch that raised it.
      lastTouch = touch;
      if (IsTouchInArea(touch.position.x, touch.position.y)) TouchUp();
    }
    // With touches present the mouse is not looked at, so a release the platform simulates from a
    // touch is not counted a second time in that frame.
    return;
  }
  if (::Engine::Input::GetMouseButtonUp(0)) {
    const ::Engine::Vector2 mouse = ::Engine::Input::MousePosition();
    if (IsTouchInArea(mouse.x, mouse.y)) TouchUp();
  }
}

void TouchArea::TouchUp() {
  if (QZLogger::DEBUG()) QZLogger::Info("Touch up on " + GetGameObject()->Name() + ". Area: " + RectText(monitoredArea));
  AreaTouchUpEvent.Raise();
}

}  // namespace PM
