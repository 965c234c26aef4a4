#pragma once
// A fighter as the widgets and the fight checks see it: its current attack
// damage and maximum health, its place on the fight scene (the world
// position of its object), its current movement speed and its rig. The
// fight itself (input, movement, damage rules) comes with the fighters;
// until then the numbers are plain values their owner sets. Main thread.

#include "combat/rig/SkeletonController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class CharacterBase : public ::Engine::Behaviour {
 public:
  float Damage = 0;
  float MaxHP = 0;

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
