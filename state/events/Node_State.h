#pragma once
// The state of a node of the event map: a step ahead of the current one,
// playable, won on its step, not taken (or not reachable); Count is the
// "no state yet" of a node widget.

#include <cstdint>

namespace Quenthal {

enum class Node_State : int32_t { Lock = 0, Active = 1, Passed = 2, Deactivated = 3, Count = 4 };

}  // namespace Quenthal
