/*
 * Adds up how far the two edge anchors lie from their local origin: at x -320 and 320 the width is
 * 640.
 */
#include "combat/presentation/CameraAnchorsController.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Quenthal {

float CameraAnchorsController::Width() {
  if (width != Unmeasured) return width;
  const ::Engine::Transform* left = LeftAnchor.Get();
  const ::Engine::Transform* right = RightAnchor.Get();
  if (!left || !right) return 0;
  width = std::fabs(left->LocalPosition().x) + std::fabs(right->LocalPosition().x);
  return width;
}

}  // namespace Quenthal
