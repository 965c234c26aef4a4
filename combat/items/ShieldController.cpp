#include "combat/items/ShieldController.h"

#include "combat/items/WeaponController.h"

// Stand-ins until the pieces land.
namespace Quenthal {

void ShieldController::Init(std::string_view statsJSON, bool isEnemy) { BaseInit(statsJSON, isEnemy); }
void ShieldController::UnequipItem(CharacterBase* fighter) { ItemBase::UnequipItem(fighter); }

}  // namespace Quenthal
