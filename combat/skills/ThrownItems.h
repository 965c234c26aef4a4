#pragma once
// What the thrower skills (the thrower and Shuriken Toss, Hammer Throw, the
// ice cubes, Item Throw) do alike with their thrown items. Main thread.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Quenthal {
class CharacterBase;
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

// How an item leaves the thrower.
struct Flight {
  Engine::Vector3 from;
  // -1 left, +1 right.
  float direction = 1;
  float speed = 0;
  bool horizontalOnly = true;
};
// Sends item `index` off: armed for one end (not exploded), in flight,
// detached into the world at `from`, unrotated and shown; its landing
// reports the index to `landed`.
void Launch(ThrowingItemController& item, int32_t index, const Flight& flight, std::function<void(int)> landed);
// An item weapon's hit callback: `hit` with the index the weapon passes
// and the fighter struck.
Engine::Delegate<void(const std::any&, CharacterBase*)> OnItemHit(std::function<void(int32_t, CharacterBase*)> hit);

}  // namespace Quenthal::ThrownItems
