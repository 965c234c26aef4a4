/*
 * Moves a falling prop in fixed steps and leaves the end of the fall to its callback: whoever
 * receives OnDistancePassed has to set IsExploded, or the item keeps sinking and reporting.
 */
#include "combat/skills/props/FallingItemController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace Quenthal {

void FallingItemController::OnEnable() {
  if (enableRotation) RotationZ = Engine::PresentationRandom::Range(RotationZClamp.x, RotationZClamp.y);
}

void FallingItemController::SetFlipX(bool flipped) {
  isFlipped = flipped;
  GetTransform()->SetLocalEulerZ(flipped ? -Rotation : Rotation);
}

void FallingItemController::FixedUpdate() {
  // Placed before the exploded check, so the sprite goes on spinning after the item has stopped.
  if (enableRotation)
    if (Engine::Transform* sprite = spriteObject.Get()) sprite->Rotate(RotationZ);
  if (IsExploded) return;
  Engine::Transform* t = GetTransform();
  // Tested before the move, so a step that crosses the ground is reported on the next one.
  if (t->Position().y <= groundPosition && OnDistancePassed) OnDistancePassed(ParameterToPass);
  const float dt = Engine::Time::FixedDeltaTime();
  Engine::Vector3 local = t->LocalPosition();
  local.x += Direction.x * Speed * dt * (isFlipped ? -1.0f : 1.0f);
  local.y += Direction.y * Speed * dt;
  t->SetLocalPosition(local);
}

}  // namespace Quenthal
