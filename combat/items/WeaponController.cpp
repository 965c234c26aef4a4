#include "combat/items/WeaponController.h"

#include "combat/items/ArmorController.h"

// Stand-ins until the pieces land.
namespace Quenthal {

void WeaponController::Init(std::string_view statsJSON, bool, EnumDamageType damageType, bool isEnemy,
                            bool isBowOrStaff) {
  DamageType = damageType;
  IsBowOrStaff = isBowOrStaff;
  BaseInit(statsJSON, isEnemy);
}
void WeaponController::InitArrows(ArmorController* quiver) { Quiver = quiver; }
void WeaponController::UnequipItem(CharacterBase* fighter) { ItemBase::UnequipItem(fighter); }

}  // namespace Quenthal
