#pragma once
// The fight's move controls as the fighters read them: the left and right
// buttons and the virtual joystick. Input reaches them through their press
// and move calls; the fighters only read. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Quenthal {

class LeftRightButtonsController : public ::Engine::Behaviour {
 public:
  // A move button is held; never during auto battle, when the computer
  // moves the hero.
  bool IsDown() const;
  bool IsLeft() const { return left_; }
  bool IsRight() const { return right_; }

  // A press raises its event; a release raises none.
  void SetLeft(bool down);
  void SetRight(bool down);

  ::Engine::Event<> LeftPressed;
  ::Engine::Event<> RightPressed;

 private:
  bool left_ = false;
  bool right_ = false;
};

class ThumbstickController : public ::Engine::Behaviour {
 public:
  // The stick's deflection, each in [-1, 1]; 0 while it is not shown.
  float x = 0;
  float y = 0;

  // The joystick is not shown (no finger on it).
  bool IsIdle() const { return !shown_; }

  void Move(float toX, float toY);
  void Release();

 private:
  bool shown_ = false;
};

}  // namespace Quenthal
