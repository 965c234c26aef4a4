#pragma once
// What the thrower skills (the thrower and Shuriken Toss, Hammer Throw) do
// alike with their thrown items. Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}

namespace Quenthal {
class ThrowingItemController;
}

namespace Quenthal::ThrownItems {

using Items = std::vector<Engine::Handle<ThrowingItemController>>;

// Item `index`, or none for an index outside the list or an item gone.
ThrowingItemController* At(const Items& items, int32_t index);
// The indices of the items in flight beyond the fight's left or right
// bound by more than `margin` (none without a fight).
std::vector<int32_t> PastArena(const Items& items, float margin);
// Destroys the items that are not under `owner` (thrown into the world, or
// resting elsewhere): they must not outlive their skill.
void DestroyOutside(const Items& items, const Engine::Transform* owner);

}  // namespace Quenthal::ThrownItems
