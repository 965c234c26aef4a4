#pragma once
// Where the input system reads each frame's raw input: a device layer in the
// game, a script in tests. A source reports the state of the frame (what is
// held, where the fingers are, what was typed); the input system works out
// what went down and up since the previous frame.

#include <array>
#include <bitset>
#include <set>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct InputFrame {
  std::bitset<KeyCodeCount> keysHeld;
  std::set<std::string> buttonsHeld;   // named virtual buttons held by a device (remote controls)
  std::vector<Touch> touches;
  Vector2 mousePosition;
  std::array<bool, 3> mouseButtons{};  // left, right, middle
  Vector2 mouseScrollDelta;
  std::string typed;                   // UTF-8 characters typed this frame; backspace is '\b', return '\n'
};

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Called once per frame, at the start of the frame.
  virtual InputFrame Poll() = 0;
};

}  // namespace Engine
