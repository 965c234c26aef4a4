#pragma once
// The rows of the world boss and colosseum screens' boards: made from a
// row template under the board's container one step below the other, all
// put away at once, and the player's pinned row kept on its list row but
// inside the board's window. Main thread.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Quenthal {

class WorldBoss_RankingEntry;

namespace ModeBoardRows {

using Rows = std::vector<::Engine::Handle<::Engine::Transform>>;

// Every row under the container goes: off at once, destroyed at the frame's end.
void Clear(::Engine::Transform* container, Rows& rows);
// A row of the template, shown at (0, -step * index, -0.5) with scale 1 and
// appended; null when the template is missing.
::Engine::Transform* Add(const std::string& templatePath, ::Engine::Transform* container, size_t index, float step,
                         Rows& rows);
// The pinned row takes the list row's world place, then its height is held
// from `lowest` to `top` at depth `z`; its x becomes `x` when given.
void Pin(::Engine::Transform* listRow, WorldBoss_RankingEntry* pinned, float lowest, float top, float z,
         std::optional<float> x);

}  // namespace ModeBoardRows
}  // namespace Quenthal
