/*
 * Stateless lookups over the input layer's touch list: the caller keeps the index that FirstBegan
 * found and its finger id, then passes both to the position queries, which may rewrite the index.
 */
#include "combat/fight/FollowedTouch.h"

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

namespace Quenthal::FollowedTouch {

using Engine::Input;

std::optional<int32_t> FirstBegan(const std::function<bool(const Engine::Touch&)>& accepts) {
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const Engine::Touch touch = Input::GetTouch(i);
    if (touch.phase == Engine::TouchPhase::Began && (!accepts || accepts(touch))) return i;
  }
  return std::nullopt;
}

std::optional<Engine::Vector2> Position(int32_t& index, int32_t fingerID) {
  const int count = Input::TouchCount();
  if (count <= 0) return std::nullopt;
  while (index >= count) --index;
  // With one touch left, an index of 2 has dropped to 0 by here; an index of -1 skips the loop and
  // ends here, before GetTouch.
  if (index < 0) return std::nullopt;
  if (Input::GetTouch(index).fingerId != fingerID)
    for (int i = 0; i < count; ++i)
      if (Input::GetTouch(i).fingerId == fingerID) {
        index = i;
        break;
      }
  return Input::GetTouch(index).position;
}

std::optional<Engine::Vector2> PointerPosition(int32_t& index, int32_t fingerID) {
  // The mouse answers even when index is negative, and leaves it unchanged.
  if (Input::TouchCount() <= 0) return Input::MousePosition();
  return Position(index, fingerID);
}

Engine::Vector2 ToWorld(const Engine::Camera& camera, Engine::Vector2 screen) {
  const Engine::Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y};
}

}  // namespace Quenthal::FollowedTouch
