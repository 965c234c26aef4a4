/*
 * Passes an entering collider straight to the bound weapon's detectCollision; without a weapon,
 * the contact is dropped.
 */
#include "combat/fight/PassCollisionsController.h"

#include "combat/items/WeaponController.h"

namespace Quenthal {

void PassCollisionsController::OnTriggerEnter(Engine::Collider* other) {
  if (WeaponController* weapon = WeaponToPassColliders.Get()) weapon->detectCollision(other);
}

}  // namespace Quenthal
