#pragma once
// What the clan lists share of their rows under one container: the rows
// still standing, and the whole set put away at once. Main thread.

#include <cstdint>

namespace Engine {
class GameObject;
class Transform;
class Tween;
}

namespace Quenthal::ClanRows {

// The rows not being destroyed.
int32_t Count(const ::Engine::Transform* container);
// Every row hidden now and destroyed (at the end of the frame).
void DestroyAll(::Engine::Transform* container);
// The no-data label shown, growing from nothing over 0.2 s on `tween`.
void GrowIn(::Engine::GameObject* label, ::Engine::Tween& tween);

}  // namespace Quenthal::ClanRows
