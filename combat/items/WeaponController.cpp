#include "combat/items/WeaponController.h"

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "engine/core/GameObject.h"

namespace Quenthal {

// Debt: the trail, the particle type, the fireballs and the menu fighter's
// body removal come with the weapons' contacts; the forced damage type has
// no effect.
void WeaponController::Init(std::string_view statsJSON, bool, EnumDamageType, bool isEnemy, bool isBowOrStaff) {
  IsBowOrStaff = isBowOrStaff;
  BaseInit(statsJSON, isEnemy);
}

// Debt: the archer's arrow pool comes with the weapons' contacts.
void WeaponController::InitArrows(ArmorController* quiver) { Quiver = quiver; }

void WeaponController::UnequipItem(CharacterBase* fighter) {
  if (!fighter) return;
  fighter->RemoveItem(ItemType);
  ItemBase::UnequipItem(fighter);
  Engine::Object::Destroy(GetGameObject());
  if (WeaponController* secondary = fighter->SecondaryWeapon.Get()) Engine::Object::Destroy(secondary->GetGameObject());
}

}  // namespace Quenthal
