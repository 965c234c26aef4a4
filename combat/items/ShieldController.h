#pragma once
// The additional gear of the shield classes: a shield in the left hand whose
// collider contacts count as its weapon's.

#include <cstdint>
#include <string_view>

#include "combat/items/ItemBase.h"
#include "engine/physics/IPhysicsListener.h"

namespace Quenthal {

class WeaponController;

class ShieldController : public ItemBase, public Engine::IPhysicsListener {
 public:
  Engine::Handle<WeaponController> WeaponToPassColliders;
  int32_t ShieldID = 0;
  Engine::Handle<Engine::Sprite> ShieldSprite;

  void Init(std::string_view statsJSON, bool isEnemy);
  void UnequipItem(CharacterBase* fighter) override;

 protected:
  // Contacts on the shield count as its weapon's.
  void OnTriggerEnter(Engine::Collider* other) override;
};

}  // namespace Quenthal
