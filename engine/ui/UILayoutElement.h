#pragma once
// The sizes a layout reads off one of its children: the least width and
// height it must give it, and the size it would rather give. A negative
// value means the child states none. The element only keeps the numbers;
// the layout that owns the children places them.

#include "engine/core/Behaviour.h"

namespace Engine {

class UILayoutElement final : public Behaviour {
 public:
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace Engine
