#pragma once
// The one finger a move control follows, so that the other hand's touches
// (attack, skills) never steer it. A control keeps the followed touch as its
// index in the current touch list and its finger id; since fingers lifted
// elsewhere shift the list, the index is checked against the id every frame.
// Main thread.

#include <cstdint>
#include <optional>

#include "engine/core/StdFunction.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Quenthal::FollowedTouch {

// The index of the first touch of this frame's list that has just begun and
// that `accepts` (when given) lets through; none when there is no such touch.
std::optional<int32_t> FirstBegan(const std::function<bool(const Engine::Touch&)>& accepts = {});

// Keeps `index` inside the touch list and, when the touch there is another
// finger's, moves it to the first touch of `fingerID` (it stays when that
// finger is not found). Then the screen position of the touch at `index`;
// none while the device reports no touches or the index is below 0.
std::optional<Engine::Vector2> Position(int32_t& index, int32_t fingerID);

// The followed touch's screen position, or the mouse's while the device
// reports no touches; none when a touch is reported but none is followed.
std::optional<Engine::Vector2> PointerPosition(int32_t& index, int32_t fingerID);

// A screen position in the camera's world (the camera's own plane).
Engine::Vector2 ToWorld(const Engine::Camera& camera, Engine::Vector2 screen);

}  // namespace Quenthal::FollowedTouch
