#pragma once
// A fighter as the fight checks see it: its place on the fight scene (the
// world position of its object), its current movement speed and its rig.
// The fighter's model (stats, input, damage rules) comes with the fighters
// themselves; until then the speed is a plain value its owner sets.
// Main thread.

#include "combat/rig/SkeletonController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class CharacterBase : public Engine::Behaviour {
 public:
  float X() const { return GetTransform()->Position().x; }
  float Y() const { return GetTransform()->Position().y; }

  // Positive; includes the jump, roll, block and slow factors.
  float CurrentMovementSpeed() const { return currentMovementSpeed_; }
  void SetCurrentMovementSpeed(float speed) { currentMovementSpeed_ = speed; }

  Engine::Handle<SkeletonController> Skeleton;

 private:
  float currentMovementSpeed_ = 1;
};

}  // namespace Quenthal
