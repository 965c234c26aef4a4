#pragma once
// The spear parts of a spearman's weapon piece: a SpearSizeController with
// its head "Pike" (a trigger box lying along the shaft, which the thrown
// copies of Spear Throw lengthen) and the tip "Edge" on the head, where the
// throw's trail rides and its spear breaks. The item pictures are single
// icons with no shaft of their own, so the spear has no Fill to stretch:
// a longer spear moves its head and tip. Main thread.

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Quenthal {

// Adds the parts to a weapon piece on `root` whose drawn blade has this
// centre and size (the piece's units, the shaft running up its local y);
// the head sits at the blade's top, inside the longer hit box.
void AddSpearParts(Engine::GameObject& root, Engine::Vector2 center, Engine::Vector2 size);

}  // namespace Quenthal
