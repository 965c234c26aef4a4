#include "combat/items/ArmorController.h"

#include "combat/items/AdditionalValues.h"

// Stand-ins until the pieces land.
namespace Quenthal {

void ArmorController::Init(std::string_view statsJSON, bool isEnemy) { BaseInit(statsJSON, isEnemy); }
void ArmorController::EquipItem(CharacterBase* fighter, bool onlyBase) { ItemBase::EquipItem(fighter, onlyBase); }
void ArmorController::UnequipItem(CharacterBase* fighter) { ItemBase::UnequipItem(fighter); }
void ArmorController::NotifyFlipChanged(bool) {}

}  // namespace Quenthal
