#pragma once
// A weapon in a fighter's hand, for hit tests: an object under `parent`
// at `offset` with a trigger box of `size` (none for a zero size), the
// weapon of the fighter's class wielded by it and known to its rig.

#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Quenthal::Testing {

inline WeaponController* HandWeapon(CharacterBase* fighter, Engine::Transform* parent, Engine::Vector2 size,
                                    Engine::Vector2 offset) {
  Engine::GameObject* object = Engine::GameObject::Create("Weapon", parent);
  object->GetTransform()->SetLocalPosition({offset.x, offset.y, 0});
  if (size.x > 0) object->AddComponent<Engine::BoxCollider>(Engine::Vector2{}, size, true);
  auto* weapon = object->AddComponent<WeaponController>();
  weapon->ItemType = EnumItemType::Weapon;
  weapon->ItemClass = fighter->Skeleton->Type;
  weapon->Parent = fighter;
  fighter->Weapon = weapon;
  fighter->Skeleton->MainWeapon = weapon;
  return weapon;
}

}  // namespace Quenthal::Testing
