/*
 * Runs a shield as a stat-bearing piece whose trigger contacts go to a linked weapon, which
 * decides whether they hit.
 */
#include "combat/items/ShieldController.h"

#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Quenthal {

void ShieldController::Init(std::string_view statsJSON, bool isEnemy) {
  BaseInit(statsJSON, isEnemy);
  if (auto* body = GetGameObject()->GetComponent<Engine::Rigidbody>()) Engine::Object::Destroy(body);
}

void ShieldController::UnequipItem(CharacterBase* fighter) {
  if (!fighter) return;
  fighter->RemoveItem(ItemType);
  // The stats come off before the object is destroyed, since the base call still reads this
  // component.
  ItemBase::UnequipItem(fighter);
  Engine::Object::Destroy(GetGameObject());
}

void ShieldController::OnTriggerEnter(Engine::Collider* other) {
  if (WeaponController* weapon = WeaponToPassColliders.Get()) weapon->detectCollision(other);
}

}  // namespace Quenthal
