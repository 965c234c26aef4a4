#pragma once
// The spear parts of a spearman's weapon piece: a SpearSizeController with
// its head "Pike" (a trigger box lying along the shaft, which the thrown
// copies of Spear Throw lengthen) and the tip "Edge" on the head, where the
// throw's trail rides and its spear breaks. The item pictures are single
// icons with no shaft of their own, so the spear has no Fill to stretch:
// a longer spear moves its head and tip. Main thread.

namespace Engine {
class GameObject;
}

namespace Quenthal {

// Adds the parts to a weapon piece whose own hit box (AddWeaponParts) is
// already on `root`; their sizes follow that box, the shaft running up its
// local y. Without the box nothing is added.
void AddSpearParts(Engine::GameObject& root);

}  // namespace Quenthal
