#pragma once
// One finger on the screen, as the input system reports it for a frame.
// Positions are in screen pixels, origin at the lower-left corner.

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace Engine
