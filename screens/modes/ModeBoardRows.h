#pragma once
// The rows of the world boss and colosseum screens' boards: made from a
// row template under the board's container one step below the other, and
// all put away at once (the pinned row: BoardRows::Pin). Main thread.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

namespace ModeBoardRows {

using Rows = std::vector<::Engine::Handle<::Engine::Transform>>;

// Every row under the container goes: off at once, destroyed at the frame's end.
void Clear(::Engine::Transform* container, Rows& rows);
// A row of the template, shown at (0, -step * index, -0.5) with scale 1 and
// appended; null when the template is missing.
::Engine::Transform* Add(const std::string& templatePath, ::Engine::Transform* container, size_t index, float step,
                         Rows& rows);

}  // namespace ModeBoardRows
}  // namespace Quenthal
