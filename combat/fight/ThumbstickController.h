#pragma once
// The fight's floating virtual joystick. Its touch area's press shows the
// ring (Base) where the finger came down; while held, the knob (Circle, a
// child of the ring) follows that one finger, held to the ring's rim, and
// Value reports the deflection. Release hides the ring and centres the
// knob. It moves no fighter itself. The scene binds the area's press and
// release to downThumbstick and releaseThumbstick. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Sprite;
}  // namespace Engine

namespace Quenthal {

// A deflection of the stick, each axis from -1 to 1.
struct ThumbstickValue {
  float X = 0;
  float Y = 0;

  ::Engine::Vector3 ToVector3() const { return {X, Y, 0}; }
  // "X = {0} Y = {1}"
  std::string ToString() const;
};

class ThumbstickController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ThumbstickController> {
 public:
  static constexpr const char* CameraMissingError = "Error: Camera is null, please attach main camera to ThumbStick";

  // (0, 0) at rest.
  ThumbstickValue Value;
  // Turns touch positions into world positions.
  ::Engine::Handle<::Engine::Camera> Camera;
  // The ring, shown only while pressed, and the knob inside it.
  ::Engine::Handle<::Engine::Sprite> Base;
  ::Engine::Handle<::Engine::Sprite> Circle;
  // The touch area's size in fractions of the screen's width and height.
  float XScale = 1;
  float YScale = 1;
  // Off: presses, releases and frames do nothing.
  bool IsEnabled = true;
  // Where the finger came down, with the knob's z.
  ::Engine::Vector3 initialPosition;
  bool isDown = false;
  // How far the knob travels from the ring's centre.
  float maxDistance = 0;
  int32_t currentTouchIndex = 0;
  int32_t fingerID = 0;

  // The ring is hidden: nobody holds the stick.
  bool IsIdle() const;

  void downThumbstick();
  void releaseThumbstick();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void ShowBase(bool shown);
};

}  // namespace Quenthal
