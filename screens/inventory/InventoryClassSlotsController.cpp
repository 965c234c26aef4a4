/*
 * Hands each request to the slots in turn, passing over empty handles. SetSlotsInformation()
 * belongs first, because the badges, the opening selection and the class lookup all read the class
 * stored in a slot.
 */
#include "screens/inventory/InventoryClassSlotsController.h"

#include "app/scenes/VARNScenesManager.h"
#include "screens/inventory/InventoryClassSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {

void InventoryClassSlotsController::SetSlotsInformation() {
  for (const auto& slot : slots)
    if (InventoryClassSlot* s = slot.Get()) s->SetCharacterInSlot();
}

void InventoryClassSlotsController::SetUpgradeAvailableBadges() {
  // The badges count the hub's heroes, so they are only kept there.
  if (!VARNScenesManager::IsCurrentScene("Main_Scene")) return;
  const SharedManager* shared = SharedManager::Instance();
  // Without shared state each slot gets 0, which hides its badge.
  for (const auto& slot : slots)
    if (InventoryClassSlot* s = slot.Get())
      s->SetUpgradesAvailableAmount(shared ? shared->GetReadyForUpgradeItems(s->currentClassInSlot) : 0);
}

void InventoryClassSlotsController::SelectAvatarOnStart(EnumClass characterClass) {
  for (const auto& slot : slots)
    if (InventoryClassSlot* s = slot.Get(); s && s->currentClassInSlot == characterClass) s->SelectAvatarOnStart();
}

// Goes by each slot's state, not by currentlySelectedClass, which still holds the former class
// until MarkSelected() replaces it after this call.
void InventoryClassSlotsController::DeselectPreviouslySelectedAvatar() {
  for (const auto& slot : slots)
    if (InventoryClassSlot* s = slot.Get(); s && s->currentAvatarState == InventoryClassSlot::EnumAvatarState::Selected)
      s->DeselectAvatar();
}

EnumClass InventoryClassSlotsController::GetCharacterClassInSlot(int32_t slotId) const {
  if (slotId < 0 || slotId >= static_cast<int32_t>(slots.size())) return EnumClass::Count;
  const InventoryClassSlot* s = slots[static_cast<size_t>(slotId)].Get();
  return s ? s->currentClassInSlot : EnumClass::Count;
}

}  // namespace Quenthal
