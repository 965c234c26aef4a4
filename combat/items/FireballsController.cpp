/*
 * Builds one dormant fireball under a staff, as a child object holding both a weapon and a
 * projectile that refer to each other. The weapon half takes its type, class and owner from the
 * staff's side, and the object stays inactive after Init.
 */
#include "combat/items/FireballsController.h"

#include "balance/constants/VARNConstants.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenthal {

float FireballsController::FireballMaxDistance() { return VARNConstants::MageProjectileMaxDistance(); }

void FireballsController::Init(SkeletonController* rig, WeaponController* weapon) {
  if (!weapon || projectile_) return;
  Engine::GameObject* object = Engine::GameObject::Create("Fireball", weapon->GetTransform());
  auto* fireball = object->AddComponent<WeaponController>();
  fireball->ItemType = weapon->ItemType;
  // The rig's character wins as owner; without a rig the staff's own Parent is used.
  fireball->Parent = rig ? rig->ReferencedCharacter : weapon->Parent;
  fireball->ItemClass = weapon->ItemClass;
  fireball->IsSecondary = true;  // no stats of its own
  fireball->isBowOrStaff = weapon->isBowOrStaff;
  auto* projectile = object->AddComponent<FireballProjectileController>();
  projectile->Weapon = fireball;
  fireball->SetAsFireball(projectile);
  // Waits until launched.
  object->SetActive(false);
  projectile_ = projectile;
}

}  // namespace Quenthal
