/*
 * Answers the virtual bounds query with the inline box computation.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

Rect BoxCollider::Bounds() const { return BoxBounds(); }

}  // namespace Engine
