#pragma once
// The fight's left and right move buttons, two images on one touch area.
// The area's press starts following the finger that came down on it (one
// finger only, so the other hand can attack); every frame the finger's world
// x picks the held button: left of centerPositionX the left one, else the
// right one. A button that becomes held grows to 1.1, raises its event and,
// in a real-time fight, tells the opponent (messages 5 and 6); the area's
// release lets both go (message 7). The buttons move no fighter: the
// player's fighter reads them every frame. In auto battle they report
// nothing and ignore presses. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class Camera;
class GameObject;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class LeftRightButtonsController : public ::Engine::Behaviour {
 public:
  // The screen width, in world units, at which the offsets below are whole.
  static constexpr float ReferenceScreenWidth = 1067.123f;
  static constexpr float CenterOffset = 75;
  static constexpr float EndOffset = 250;
  static constexpr float PressedScale = 1.1f;

  // The shared touch area; bound while this component is enabled.
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<::Engine::Camera> Camera;
  ::Engine::Handle<::Engine::GameObject> LeftButton;
  ::Engine::Handle<::Engine::GameObject> RightButton;

  // The held button (at most one).
  bool IsLeft = false;
  bool IsRight = false;
  bool isLeftPrevious = false;
  bool isRightPrevious = false;
  // Written instead of IsLeft/IsRight in a real-time fight with delayed input.
  bool isLeft_MultiplayerHelper = false;
  bool isRight_MultiplayerHelper = false;
  // World x dividing left from right, and beyond which a new touch is not
  // the buttons'.
  float centerPositionX = 0;
  float endPositionX = 0;
  bool isDown = false;
  // The followed touch; -1 while none is followed.
  int32_t currentTouchIndex = -1;
  int32_t fingerID = 0;

  ::Engine::Event<> LeftPressed;
  ::Engine::Event<> RightPressed;

  // Whether the area is pressed; always false in auto battle.
  bool IsDown() const;

  void downButtons();
  void releaseButtons();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The pair a frame writes: the real-time helpers or IsLeft/IsRight.
  bool& LeftFlag();
  bool& RightFlag();
};

}  // namespace Quenthal
